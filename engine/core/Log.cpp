// Log sinks and filtering. Everything runs on the main thread; a lock guards the sink list only
// because engine-internal threads (HTTP, audio decoding) may report problems too.
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace eng {
namespace {

struct Sink {
    Log::Token token;
    Log::Handler handler;
    bool always;
};

struct LogState {
    std::recursive_mutex mutex;
    std::vector<Sink> sinks;
    Log::Token next = 1;
    bool enabled = true;
    bool console = true;
    LogType least = LogType::Log;
};

std::string (*g_describe)(const Object*) = nullptr;

LogState& State() {
    static LogState s;
    return s;
}

int Severity(LogType t) {
    switch (t) {
        case LogType::Exception:
        case LogType::Error:
        case LogType::Assert: return 3;
        case LogType::Warning: return 2;
        case LogType::Log: return 1;
    }
    return 1;
}

const char* Label(LogType t) {
    switch (t) {
        case LogType::Error: return "error";
        case LogType::Assert: return "assert";
        case LogType::Warning: return "warning";
        case LogType::Log: return "info";
        case LogType::Exception: return "exception";
    }
    return "info";
}

}  // namespace

void Log::Info(std::string_view text, const Object* context) { Write(LogType::Log, text, context); }
void Log::Warning(std::string_view text, const Object* context) { Write(LogType::Warning, text, context); }
void Log::Error(std::string_view text, const Object* context) { Write(LogType::Error, text, context); }
void Log::Assert(std::string_view text, const Object* context) { Write(LogType::Assert, text, context); }
void Log::Exception(std::string_view text, const Object* context) { Write(LogType::Exception, text, context); }

void Log::Write(LogType type, std::string_view text, const Object* context) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    const bool passes = Severity(type) >= Severity(s.least);
    std::string message(text);
    if (context && g_describe) message += " [" + g_describe(context) + "]";
    if (s.enabled && passes && s.console) {
        // Plain lines go to the buffered stdout, the rest to stderr at once. What stdout still holds goes
        // out first, so that where both end up in one file (2>&1) no line is cut by another and the order
        // is the order of the calls.
        if (type != LogType::Log) std::fflush(stdout);
        std::fprintf(type == LogType::Log ? stdout : stderr, "[%s] %s\n", Label(type), message.c_str());
    }
    // Copy: a handler may subscribe or unsubscribe while we raise.
    std::vector<Sink> sinks = s.sinks;
    for (const Sink& sink : sinks) {
        if (sink.always || (s.enabled && passes)) sink.handler(message, std::string(), type);
    }
}

void Log::SetContextDescriber(std::string (*describe)(const Object*)) { g_describe = describe; }

void Log::SetEnabled(bool on) { State().enabled = on; }
bool Log::IsEnabled() { return State().enabled; }
void Log::SetMinLevel(LogType least) { State().least = least; }
void Log::SetConsole(bool on) { State().console = on; }

Log::Token Log::Subscribe(Handler handler, bool always) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    Token t = s.next++;
    s.sinks.push_back({t, std::move(handler), always});
    return t;
}

void Log::Unsubscribe(Token token) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [token](const Sink& k) { return k.token == token; });
}

}  // namespace eng
