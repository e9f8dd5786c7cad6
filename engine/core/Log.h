// The engine's log: one line per message, with a level, a switch that silences the console and the
// ordinary subscribers, and "always" sinks (test capture, developer file) that hear everything.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class Object;

enum class LogType { Error, Assert, Warning, Log, Exception };

class Log {
public:
    using Handler = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;
    using Token = std::uint64_t;

    static void Info(std::string_view text, const Object* context = nullptr);
    static void Warning(std::string_view text, const Object* context = nullptr);
    static void Error(std::string_view text, const Object* context = nullptr);
    static void Assert(std::string_view text, const Object* context = nullptr);
    static void Exception(std::string_view text, const Object* context = nullptr);
    static void Write(LogType type, std::string_view text, const Object* context = nullptr);

    // Off: nothing reaches the console or ordinary subscribers; "always" sinks still get every line.
    static void SetEnabled(bool on);
    static bool IsEnabled();
    // Lines below this severity are dropped before formatting (Error is the most severe).
    static void SetMinLevel(LogType least);
    // Console output can be muted on its own (tests keep their output readable this way).
    static void SetConsole(bool on);

    // The object model installs how a context object is named in a line ("name (Type)").
    static void SetContextDescriber(std::string (*describe)(const Object*));

    static Token Subscribe(Handler handler, bool always = false);
    static void Unsubscribe(Token token);
};

}  // namespace eng
