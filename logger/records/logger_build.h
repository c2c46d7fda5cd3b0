#pragma once

namespace vesk {

/// The logger comes as VESKO, and as VESKODSP for the dual-port TNCs.
enum class LoggerBuild { Vesko, Veskodsp };

}  // namespace vesk
