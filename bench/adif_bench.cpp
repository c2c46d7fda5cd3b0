#include <benchmark/benchmark.h>

#include "help/adif_file.h"
#include "platform/text.h"

namespace vesk::help {
namespace {

enum class Damage { None, NoEnd, HugeLength };

/// `records` QSOs as a contest logger writes them; with `NoEnd`, their <EOR> is misspelt, and with `HugeLength` the
/// first call claims a billion characters.
std::string AdifFile(int records, Damage damage) {
    std::string adif = "made for a test\r\n<EOH>\r\n";
    for (int n = 0; n < records; ++n) {
        const std::string call = "K" + std::to_string(n);
        adif += Concat(n == 0 && damage == Damage::HugeLength ? "<CALL:999999999>" + call : AdifField("CALL", call),
                       " <QSO_DATE:8>20240229 <TIME_ON:4>1200 <BAND:3>20M <MODE:2>CW <RST_SENT:3>599 <RST_RCVD:3>599"
                       " <NAME:3>Ann ",
                       damage == Damage::NoEnd ? "<EOF>" : "<EOR>", "\r\n");
    }
    return adif;
}

/// A record of `fields` fields whose lengths all end in one run of 4,000 blanks a field, and no tag behind the run.
std::string LengthsIntoBlanks(int fields) {
    constexpr int BlanksForEachField = 4000;
    constexpr int TagWidth = 16;  // "<APP_X:" and eight digits and ">"
    std::string adif = "<EOH>\r\n<CALL:3>K1A<QSO_DATE:8>20240229<TIME_ON:4>1200<BAND:3>20M<MODE:2>CW";
    const int run = fields * BlanksForEachField;
    const int run_start = Length(adif) + (fields * TagWidth);
    for (int n = 0; n < fields; ++n) {
        const int value_start = Length(adif) + TagWidth;
        const int end = run_start + 1 + (n * (BlanksForEachField - 1) % run);
        adif += Concat("<APP_X:", ZeroPadded(end - value_start, 8), '>');
    }
    return adif + Blanks(run) + "x<EOR>\r\n";
}

void ReadAdifFile(benchmark::State& state, const std::string& adif) {
    const AdifSource source = [&adif](std::int64_t offset, std::size_t size) {
        return adif.substr(std::min(static_cast<std::size_t>(offset), adif.size()), size);
    };
    for ([[maybe_unused]] auto run : state) {
        AdifReader reader{source};
        int records = 0;
        while (reader.Next()) ++records;
        benchmark::DoNotOptimize(records);
    }
    state.SetComplexityN(Length(adif));
    state.SetBytesProcessed(state.iterations() * Length(adif));
}

void ReadAdif(benchmark::State& state, Damage damage) {
    ReadAdifFile(state, AdifFile(static_cast<int>(state.range()), damage));
}
BENCHMARK_CAPTURE(ReadAdif, sound, Damage::None)->Range(40'000, 160'000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAdif, no_end, Damage::NoEnd)->Range(40'000, 160'000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAdif, huge_length, Damage::HugeLength)
    ->Range(40'000, 160'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

/// 1,000 fields into 4 MB of blanks, and 2,000 into 8 MB.
void ReadLengthsIntoBlanks(benchmark::State& state) {
    ReadAdifFile(state, LengthsIntoBlanks(static_cast<int>(state.range())));
}
BENCHMARK(ReadLengthsIntoBlanks)->Arg(1000)->Arg(2000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesk::help
