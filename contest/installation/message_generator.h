// Fits the rows of a message template to the station. Every row is 80 columns wide and keeps its end-of-input marker.
#pragma once

#include <string_view>

#include "contest/installation/setup.h"

namespace vesk::contest {

/// The messages that a file gets, if the operator has chosen the generator.
enum class MessageSet { ContestExchange, CwGreetings, AmtorGreetings, PactorGreetings, RttyGreetings };

/// `rows` are a template's, without its comment rows.
Lines GenerateMessages(Lines rows, const Setup& setup, MessageSet set, std::string_view selcal = {});

}  // namespace vesk::contest
