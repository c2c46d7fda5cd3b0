/*
 * Runs the full-screen packet window and its input row until a leaving key comes.
 * `RunClusterScreen` makes the first TNC active for the visit and restores the former one
 * afterwards. The input row on the screen is itself the edit buffer: typing, a prepared spot and
 * the lines of a file are all put there and read back by `ReadClusterLine` before `Send` passes
 * them to the TNC. `Draw` covers that row with the header and so discards what stood on it.
 * Functions that hand the screen or files to another program stop the modem first, and it is
 * restarted once on leaving.
 */
#include "logger/dialogs/cluster_screen.h"

#include <algorithm>
#include <array>

#include "logger/dialogs/menus.h"
#include "logger/dialogs/screen_copy.h"

namespace vesk::logger {
namespace {

constexpr int InputRow = ScreenRows;
constexpr int InputWidth = 79;
constexpr int StateColumn = 13;
// In "dx 14005.0" the frequency starts in column 4, which puts its decimal point in column 9.
constexpr int DecimalPointColumn = 9;
constexpr int SpotCountryWidth = 22;
constexpr int ShortestClusterFile = 80;
constexpr int ShortestCommand = 5;

using Frequencies = std::array<std::string_view, BandCount>;
// The index is the value of `Band`, which is why 10100.0 follows 14005.0. Each entry is seven
// characters wide, with a leading space where needed, so that the point stays in
// `DecimalPointColumn`.
constexpr Frequencies CwFrequencies = {" 1815.0", " 3505.0", " 7005.0", "14005.0", "10100.0",
                                       "21005.0", "28005.0", "18100.0", "24900.0", "50000.0"};
constexpr Frequencies DigitalFrequencies = {" 1815.0", " 3585.0", " 7035.0", "14080.0", "10100.0",
                                            "21080.0", "28080.0", "18100.0", "24900.0", "50000.0"};

std::string_view SpotLabel(const OperatingMode& mode) {
    switch (mode.LogMode()) {
        case Mode::Rtty: return "*RTTY* ";
        case Mode::Amtor: return "*AMTOR* ";
        case Mode::Hell: return "*HELL* ";
        case Mode::Psk31: return "*PSK31* ";
        case Mode::Pactor: return mode.submode == Submode::PactorFec ? "" : "*PACTOR* ";
        default: return "";
    }
}

std::string_view StateText(const LinkState& state) {
    if (state.command_mode) return "  -- TNC-1 COMMAND MODE! ---- EXIT = F1 ---";
    if (state.packet == PacketState::Spy) return "  ----- spy mode -----     ";
    return state.packet == PacketState::Hf ? "  ---- TNC in HF mode ---- " : "";
}

char YesOrNo(bool on) { return on ? 'Y' : 'N'; }

}  // namespace

std::string DxSpotLine(const CurrentQso& qso, Band band, const OperatingMode& mode) {
    // This relies on the order of `MainMode`: the modes up to `Ssb` take the CW table, the later
    // ones the digital table.
    const Frequencies& frequencies = mode.main <= MainMode::Ssb ? CwFrequencies : DigitalFrequencies;
    const std::vector<Country>& countries = qso.countries.matches;
    // The country is added only when the call matches exactly one. With none or several the spot
    // ends after the name and mode label, rather than naming a doubtful country.
    return Concat(
        "dx ", frequencies.at(static_cast<std::size_t>(band)), ' ', qso.call, ' ',
        qso.name ? Concat('(', *qso.name, ") ") : "", SpotLabel(mode),
        countries.size() == 1 ? Left(countries.front().record[prefix_record::CountryName], SpotCountryWidth) : "");
}

void ClusterScreen::RunClusterScreen() {
    const TncSetup& setup = tncs_.Setup();
    LinkState& state = tncs_.State();
    // Refused before any state changes, so this return has nothing to restore.
    if ((setup.IsSinglePort() && setup.SoundCard()) || (state.active == TncId::Tnc2 && !setup.HasPacketPort())) {
        return pc_.screen.Beep();
    }
    // Has to be read before the next line makes `Tnc1` active, because a spot needs the band of
    // the TNC that the operator was working with.
    band_ = tncs_.Settings().band;
    const TncId active = std::exchange(state.active, TncId::Tnc1);
    view_.screen = ScreenId::Cluster;
    SelectDualPort("|A");
    Draw();
    try {
        // The first pass has no key yet and just places the cursor. The key that leaves the screen
        // is not passed on to `RunFunction`.
        for (std::optional<Key> key; !key || !Leaves(*key); key = input_.NextKey()) {
            if (key) key->IsExtended() ? RunFunction(key->scan) : TypeCharacter(key->character);
            pc_.screen.MoveTo(InputRow, column_);
        }
    } catch (const HangUp&) {
        // The dual-port TNC has to be back on HF; the next wait for a key ends the run.
    }
    SelectDualPort("|0");
    state.command_mode = false;
    state.active = active;
    view_.screen = ScreenId::Qso;
    // However often the modem was stopped, the hook runs once, and clearing the flag readies it
    // for the next visit.
    if (std::exchange(hook_ran_, false)) companions_.RunAfterShellHook();
}

void ClusterScreen::SelectDualPort(std::string_view marker) {
    if (tncs_.Setup().IsDualPort()) tncs_.Link().Send(TncId::Tnc1, Concat(marker, command_glyph::Pause));
}

void ClusterScreen::Draw() {
    const ClusterSwitches& switches = windows_.Contents().Packet().Switches();
    windows_.DrawWindows();
    const std::string header =
        Concat("[Alt]+ Mode=cluster  Dx-spot  Send-file  Help  Filter=", YesOrNo(switches.filter),
               "  Log=", YesOrNo(switches.log), "  Beep=", YesOrNo(switches.beep),
               tncs_.Setup().IsDualPort() ? "  F1=EXIT" : "  F1=MAIN");
    // The header takes the input row, so a redraw wipes a half-typed line. Column 1 then tells
    // `TypeCharacter` to clear the header before the next character.
    pc_.screen.PrintAt(InputRow, 1, LeftJustified(header, ScreenColumns), colour::Normal);
    pc_.screen.PrintAt(InputRow, StateColumn, StateText(tncs_.State()), colour::WhiteOnGreen);
    column_ = 1;
}

bool ClusterScreen::Leaves(Key key) const {
    // With a dual-port TNC, Alt-Q does not leave and `RunFunction` ignores it. Otherwise it leaves
    // and also asks for the load menu.
    if (key == Scan::AltQ && !tncs_.Setup().IsDualPort()) {
        view_.load_menu_wanted = true;
        return true;
    }
    return key == Scan::AltX || key == Scan::AltZ || (key.scan >= Scan::F1 && key.scan <= Scan::F10);
}

void ClusterScreen::TypeCharacter(char character) {
    const bool dual_port = tncs_.Setup().IsDualPort();
    if (dual_port && character == ascii::Esc) return Draw();
    // Also done before Enter, as the header would otherwise be read back and sent as the typed
    // line.
    if (column_ == 1) PutOnInputRow("");
    if (character == ascii::Enter) return SendTypedLine();
    // Control characters are put on the screen too, since `ReadClusterLine` has no other source
    // for the Ctrl-C or Esc that opens a command.
    pc_.screen.PrintAt(InputRow, column_, Chr(character), colour::Bright);
    column_ = std::min(column_ + 1, ScreenColumns);
    const bool addresses_tnc = character == ascii::CtrlC || character == ascii::CtrlD || character == ascii::Esc;
    if (addresses_tnc && !dual_port) tncs_.State().packet = PacketState::Cluster;
}

void ClusterScreen::RunFunction(Scan scan) {
    ClusterSwitches& switches = windows_.Contents().Packet().Switches();
    const auto toggle = [this](bool& on) {
        StopModem();
        on = !on;
    };
    // Cases that break end in `Draw` and lose the input row. Those that return keep it, which
    // Alt-D needs for the spot it has just put there.
    switch (scan) {
        case Scan::Left: column_ = std::max(column_ - 1, 1); return;
        case Scan::Right: column_ = std::min(column_ + 1, ScreenColumns); return;
        case Scan::AltD: return SendDxSpot();
        case Scan::AltC: column_ = 1; return CopyPacketWindowToLog(pc_, copy_log_, windows_.Contents());
        case Scan::AltM: CyclePacketState(); break;
        case Scan::AltL: toggle(switches.log); break;
        case Scan::AltB: toggle(switches.beep); break;
        case Scan::AltF: toggle(switches.filter); break;
        case Scan::AltS: SendClusterFile(); break;
        case Scan::AltE:
            StopModem();
            pc_.commands.Edit(CopyLogName);
            copy_log_.OpenCopyLog();
            break;
        case Scan::AltI:
        case Scan::AltH:
            StopModem();
            pc_.commands.Run(SuiteProgram::Veskhelp, "CLUSTER.HLP");
            break;
        default: return;
    }
    Draw();
}

/// It is started again only when the screen is left.
void ClusterScreen::StopModem() {
    companions_.RunBeforeShellHook();
    hook_ran_ = true;
}

void ClusterScreen::PutOnInputRow(std::string_view text) {
    pc_.screen.PrintAt(InputRow, 1, LeftJustified(text, InputWidth), colour::Bright);
}

/// At least one character.
std::string ClusterScreen::ReadClusterLine() const {
    std::string line = pc_.screen.TextAt(InputRow, 1, InputWidth);
    for (char& c : line) {
        // Tab to carriage return, codes 9 to 13, would break up the line. Ctrl-C, Ctrl-D and Esc
        // lie outside that range and pass through.
        if (c >= ascii::Tab && c <= ascii::Cr) c = ' ';
        if (!tncs_.Setup().IsDualPort()) c = ToSevenBit(c);
    }
    return IsBlank(line) ? " " : TrimRight(line);
}

void ClusterScreen::SendTypedLine() {
    const std::string line = ReadClusterLine();
    // Comes before the command mode test below, because this call may change that mode.
    NoteConnectOrBye(line);
    Send(line, FrameTypedLine(line));
    if (tncs_.State().command_mode) windows_.Contents().DualPort().SelectPacketPort();
    Draw();
}

void ClusterScreen::NoteConnectOrBye(std::string_view line) {
    constexpr std::string_view Connect = "C ";
    LinkState& state = tncs_.State();
    const bool dual_port = tncs_.Setup().IsDualPort();
    const bool command = Length(line) > Length(Connect) && (line.front() == ascii::CtrlC || line.front() == ascii::Esc);
    // The first character is the control character, so Ctrl-C followed by "c node" is a connect.
    // Ctrl-C followed by "MH" is a command but no connect, and on a dual-port TNC it turns command
    // mode on.
    const bool connects = command && Upper(line.substr(1)).starts_with(Connect);
    if (dual_port && command) state.command_mode = !connects;
    if (connects) state.packet = PacketState::Cluster;
    if (connects || Upper(line) == "B") {
        // A connect sets this, while a lone "B" in either case clears it, since `connects` is then
        // false.
        state.cluster_connected = connects;
        windows_.Contents().Packet().Unhide();
    }
}

void ClusterScreen::Send(const std::string& line, const std::string& host_frame) {
    const TncSetup& setup = tncs_.Setup();
    // A KAM in host mode gets the prepared frame, and other TNCs get the plain line with a
    // carriage return. Callers therefore supply both forms.
    tncs_.Link().Send(setup.PacketTnc(), setup.IsKamHost() ? host_frame : line + ascii::Cr);
    windows_.EchoClusterLine(line);
}

void ClusterScreen::SendClusterFile() {
    StopModem();
    pc_.screen.SetColour(colour::Bright);
    pc_.screen.Clear();
    std::string name = pc_.keyboard.ReadLine(" FILE-NAME or [Enter] only  (Enter = run VESKUTIL PUT ");
    if (name.empty()) {
        pc_.commands.Run(SuiteProgram::Veskutil, "PUT1");
        logbook_.ReopenLogAndPrefixes();
        name = "VESKPUT.LST";
    }
    std::optional<Lines> lines = ReadFileToSend(pc_.drives, name, ShortestClusterFile);
    // The test for no lines also protects the calls of `front()` below.
    if (!lines || lines->empty()) return pc_.screen.Beep();
    pc_.screen.PrintLine(lines->front());
    const std::string command = pc_.keyboard.ReadLine(" [Enter] = Accept, or type command ?");
    // An answer under five characters, Enter alone included, keeps the first line of the file. A
    // longer one replaces it.
    if (Length(command) >= ShortestCommand) lines->front() = command;
    SendLines(*lines);
}

void ClusterScreen::SendLines(const Lines& lines) {
    for (const std::string& text : lines) {
        PutOnInputRow(text);
        // Passing through the input row gives file lines the same treatment as typed ones, and at
        // most `InputWidth` characters of each are sent.
        const std::string line = ReadClusterLine();
        Send(line, HostFrame(host_frame::PacketData, line + ascii::Cr));
        pc_.clock.Pause();
        // Comparing addresses finds the last element even if an earlier line has the same text. No
        // key is read after it, so typing ahead does not count as a break.
        if (&text == &lines.back()) return;
        if (const std::optional<Key> key = pc_.keyboard.ReadKey(); key && !key->IsExtended()) return pc_.screen.Beep();
    }
}

void ClusterScreen::SendDxSpot() {
    if (tncs_.State().packet != PacketState::Cluster) return pc_.screen.Beep();
    // Nothing is sent yet: the operator corrects the frequency and presses Enter. The cursor must
    // not stand in column 1, or the first character typed would clear the spot.
    PutOnInputRow(DxSpotLine(qso_, band_, tncs_.Mode()));
    column_ = DecimalPointColumn;
}

void ClusterScreen::CyclePacketState() {
    LinkState& state = tncs_.State();
    state.cluster_connected = false;
    if (state.packet == PacketState::Cluster) {
        state.packet = PacketState::Spy;
    } else {
        // The cycle is cluster, spy, HF, cluster. With a packet port the HF step drops out and spy
        // goes straight back to cluster.
        state.packet =
            state.packet == PacketState::Spy && !tncs_.Setup().HasPacketPort() ? PacketState::Hf : PacketState::Cluster;
    }
    windows_.Contents().Packet().Unhide();
}

}  // namespace vesk::logger
