// A small program on the real platform, for the tests that need a real terminal. It names every key and click.
#include <cstdlib>

#include "platform/pc.h"

namespace vesk {
namespace {

// Full of characters that a shell would act on. The child has to receive it unchanged, and no file
// A, B, C or D may appear on the way.
constexpr std::string_view DangerousTail = "-rf ;touch A|touch B >C $(touch D)";

std::string NameOf(Key key) {
    return key.IsExtended() ? "scan" + NumText(static_cast<int>(key.scan)) : "char" + NumText(key.character);
}

ExitStatus RunAsChild(Pc& pc, const std::string& tail) {
    pc.screen.PrintAt(1, 1, "CHILD", colour::Warning);
    pc.screen.PrintAt(10, 1, "tail " + tail);
    const Key key = pc.keyboard.WaitForKey();
    if (key == '!') std::abort();
    pc.screen.PrintAt(11, 1, "child got " + NameOf(key));
    return ExitStatus::Done;
}

/// Far more than a terminal that is not read can take.
void Flood(Pc& pc) {
    // Each frame changes all the cells it covers, because the two shades alternate. FLOODED is
    // written after the last frame, so it exists only if the output to the terminal has not held
    // the loop up for good.
    for (int frame = 0; frame < 300; ++frame) {
        pc.screen.PrintAt(12, 1, Repeat(frame % 2 == 0 ? "░"_ch : "▓"_ch, 12 * ScreenColumns));
        pc.clock.Pause(Duration{0});
    }
    pc.drives.Write("FLOODED", "");
}

// The caller owns the port, so one that 'o' has opened stays open for the later rounds of Serve.
void Obey(Pc& pc, Key key, std::unique_ptr<Port>& port) {
    if (key == 'c') pc.commands.Run(SuiteProgram::Vesksub, DangerousTail);
    if (key == 'e') pc.commands.Edit("NOTE.TXT");
    if (key == 's') pc.commands.RunTyped("echo Shell $((6*7))");
    if (key == 'd') pc.commands.RunTyped("DOS");
    if (key == 'h') pc.commands.RunHook("HOOK");
    if (key == 'p') {
        pc.screen.PrintAt(6, 1, "pausing");
        while (!pc.drives.Exists("GO")) pc.clock.Pause(Duration{5});
    }
    while (key == 'w' && !pc.keyboard.ReadKey()) pc.clock.Pause(Duration{5});
    if (key == 'f') Flood(pc);
    if (key == 'o') port = pc.ports.OpenCom("COM1:9600,N,8,1");
    if (key == 'l') pc.ports.Print("card");
    if (key == '!') std::abort();
}

void Serve(Pc& pc) {
    std::unique_ptr<Port> port;
    for (int count = 0;;) {
        // Keys come first, then clicks, then bytes at the port. The program idles only when none
        // of them is waiting.
        if (const std::optional<Key> key = pc.keyboard.ReadKey()) {
            if (key == 'q') return;
            Obey(pc, *key, port);
            // Drawn after Obey has returned, so a new number on the screen tells a test that the
            // command is over.
            pc.screen.PrintAt(3, 1, Concat('#', std::to_string(++count), ' ', NameOf(*key), ".  "));
        } else if (const std::optional<Click> click = pc.keyboard.ReadClick()) {
            pc.screen.PrintAt(4, 1, "click" + NumText(click->position.row) + NumText(click->position.column));
        } else if (const std::string bytes = port ? port->Read() : ""; !bytes.empty()) {
            pc.screen.PrintAt(5, 1, "port " + bytes);
            port->Write(Upper(bytes));
        } else {
            pc.keyboard.Idle();
        }
    }
}

ExitStatus RunProbe(Pc& pc, const std::string& tail) {
    if (!tail.empty()) return RunAsChild(pc, tail);
    pc.screen.SetColour(colour::Normal);
    pc.screen.Clear();
    pc.screen.PrintLine("parent ╔═╗ \033[2J\a"_cp);
    // With 80 columns the word starts in column 77, and its last letter fills the bottom right
    // cell.
    pc.screen.PrintAt(ScreenRows, ScreenColumns - 3, "last");
    try {
        // The key 'q' returns normally and leaves no SAVED, so that file is the mark of a hang-up
        // that was handled in order.
        Serve(pc);
    } catch (const HangUp&) {
        pc.drives.Write("SAVED", "after a hang-up");
    }
    return ExitStatus::Done;
}

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) { return vesk::RunOnLinux(vesk::RunProbe, argc, argv); }
