#include "logger/scoring/exchange.h"

#include "platform/text.h"

namespace vesk {
namespace {

constexpr int ParsedColumns = 8;

/// A run of characters that begins once and, when broken or full, is over for good.
class Run {
public:
    explicit Run(int longest) : longest_(longest) {}

    bool HasBegun() const { return state_ != State::Waiting; }
    bool IsOpen() const { return state_ == State::Open; }
    const std::string& Text() const { return text_; }

    /// Whether the run takes the character.
    bool Offer(char character, bool fits) {
        if (state_ == State::Over || !fits) {
            if (IsOpen()) state_ = State::Over;
            return false;
        }
        if (character != ':') text_ += character;  // a colon may stand in a time, and is no part of it
        state_ = Length(text_) < longest_ ? State::Open : State::Over;
        return true;
    }

private:
    enum class State { Waiting, Open, Over };

    int longest_;
    State state_ = State::Waiting;
    std::string text_;
};

}  // namespace

ParsedExchange ParseExchange(std::string_view exchange) {
    Run number{4};
    Run group{6};
    for (const char c : Upper(Left(exchange, ParsedColumns))) {
        if (c >= ':' && c <= '@' && !number.HasBegun() && !group.HasBegun()) continue;
        if (number.Offer(c, IsDigit(c) && !group.IsOpen())) continue;
        group.Offer(c, IsDigit(c) || IsLetter(c) || c == ':');
    }
    return {WholeVal(number.Text()), group.Text()};
}

}  // namespace vesk
