// Real processes on real pseudo-terminals, for what a `TestPc` cannot show.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/linux/descriptor.h"
#include "platform/text.h"

namespace vesk::test {

/// How long to wait for something that should happen at once. It is reached only when a test fails.
inline constexpr Duration Patience{20'000};

/// Tries until the condition holds; false when patience has run out.
bool Eventually(const std::function<bool()>& condition);

/// The far end of a pseudo-terminal: a TNC, a rig or a terminal. Destroying it pulls the plug.
class Pty {
public:
    Pty();

    /// The device to name in host.conf.
    const std::string& Device() const { return device_; }
    int DescriptorNumber() const { return master_.Number(); }
    termios Modes() const;

    void Send(std::string_view bytes) const;
    /// What has arrived, waiting no longer than `limit` for the first of it.
    std::string Take(Duration limit = {}) const;
    /// What arrives up to and including `end`, or all that came if that never does.
    std::string TakeUntil(std::string_view end);
    void Unplug();

private:
    Descriptor master_;
    Descriptor slave_;  ///< held, so that the far end sees no hang-up between two programs
    std::string device_;
    std::string unread_;
};

/// A process in a terminal window that the test can read. Texts are UTF-8.
class Window {
public:
    Window(const Lines& command, const std::filesystem::path& folder, const std::filesystem::path& vesk_home,
           int rows = 25);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Bytes as a terminal sends them: "K1ABC\r", `keys::F2`.
    void Type(std::string_view bytes) const { pty_.Send(bytes); }
    /// Waits until the text stands in the window, or in that row of it.
    bool Shows(std::string_view text, std::optional<int> row = std::nullopt);
    /// Takes in what the process has written, waiting no longer than `limit` for it.
    void Update(Duration limit = {});
    std::string Row(int row) const;
    std::string Text() const;
    /// The private modes that the process has set, reset, saved and restored, in order: "?1036s", "?1036h".
    const Lines& Modes() const { return modes_; }

    pid_t Process() const { return process_; }
    void Signal(int signal) const;
    void Close() { pty_.Unplug(); }
    /// The wait status; nothing when the process does not end.
    std::optional<int> WaitForEnd();

private:
    void Draw();
    void Obey(std::string_view parameters, char command);

    Pty pty_;
    pid_t process_;
    std::optional<int> status_;
    std::vector<Lines> cells_;
    Lines modes_;
    std::size_t row_ = 0;
    std::size_t column_ = 0;
    std::string undrawn_;
};

/// Keys as xterm sends them.
namespace keys {
/// Function key 1-12, plain or with Shift.
std::string F(int number);
std::string ShiftF(int number);
inline std::string Alt(char letter) { return {ascii::Esc, letter}; }
}  // namespace keys

}  // namespace vesk::test
