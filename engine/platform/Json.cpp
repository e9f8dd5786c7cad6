// Logging side of the JSON reader: parse errors and kinds that do not fit.
#include "engine/platform/Json.h"

#include "engine/core/Log.h"

namespace eng {

// Text is scanned for nesting depth before nlohmann-json sees it, so over-deep input is turned
// away without building a value. Text within the limit goes to the non-throwing parser, and a
// second pass that builds nothing collects the error detail when that fails. Lookups on parsed
// values then come in two forms: the free functions warn and return nullptr, while JsonStrict logs
// an error and remembers the failure in ok_. Both treat a null parent as an absent key, without
// logging.
int JsonNestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped whatever it is, so \" does not end the
            // string, while in \\" the second backslash is used up and the quote does end it.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            // Stops at the first bracket past the limit: with limit 2, "[[[[" returns 3 at the
            // third bracket and the rest is not read.
            if (deepest > limit) return limit + 1;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Closers at depth 0 are ignored. If they counted below zero, "]][[" would end at 0
            // and hide two levels; here it gives 2.
            --depth;
        }
    }
    return deepest;
}

std::optional<JsonValue> JsonParse(std::string_view text, std::string_view what) {
    std::string problem;
    auto doc = JsonTryParse(text, problem);
    if (!doc) Log::Error("Json: " + std::string(what) + " is " + problem);
    return doc;
}

JsonValue JsonParseOrDiscarded(std::string_view text) {
    if (JsonNestingDepth(text) > kJsonMaxDepth) return JsonValue(JsonValue::value_t::discarded);
    return JsonValue::parse(text.begin(), text.end(), nullptr, false);
}

std::optional<JsonValue> JsonTryParse(std::string_view text, std::string& problem) {
    if (JsonNestingDepth(text) > kJsonMaxDepth) {
        problem = "nested deeper than " + std::to_string(kJsonMaxDepth) + " levels";
        return std::nullopt;
    }
    // The callback-free, non-throwing form; it does not say where it failed, so on failure we ask the
    // SAX parser (also without exceptions) for the position.
    JsonValue doc = JsonValue::parse(text.begin(), text.end(), nullptr, false);
    if (!doc.is_discarded()) return doc;

    // Every value handler returns true to keep the parse going and stores nothing; only
    // parse_error records something, and its false ends the parse.
    struct ErrorFinder : nlohmann::json_sax<JsonValue> {
        std::size_t position = 0;
        std::string message;
        bool null() override { return true; }
        bool boolean(bool) override { return true; }
        bool number_integer(number_integer_t) override { return true; }
        bool number_unsigned(number_unsigned_t) override { return true; }
        bool number_float(number_float_t, const string_t&) override { return true; }
        bool string(string_t&) override { return true; }
        bool binary(binary_t&) override { return true; }
        bool start_object(std::size_t) override { return true; }
        bool key(string_t&) override { return true; }
        bool end_object() override { return true; }
        bool start_array(std::size_t) override { return true; }
        bool end_array() override { return true; }
        bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception& ex) override {
            position = pos;
            // Copied into a string because the exception belongs to the parser and is needed after
            // the callback returns.
            message = ex.what();
            return false;
        }
    } finder;
    JsonValue::sax_parse(text.begin(), text.end(), &finder, nlohmann::json::input_format_t::json, false);
    problem = "not valid JSON";
    if (!finder.message.empty()) problem += " (byte " + std::to_string(finder.position) + ": " + finder.message + ")";
    return std::nullopt;
}

namespace detail {

void JsonWarnWrongType(std::string_view key, std::string_view expected, const JsonValue& found) {
    Log::Warning("Json: \"" + std::string(key) + "\" should be " + std::string(expected) + " but is " +
                 std::string(found.type_name()) + "; using the default");
}

void JsonWarnNotObject(std::string_view key, const JsonValue& found) {
    Log::Warning("Json: looked up \"" + std::string(key) + "\" in " + std::string(found.type_name()) +
                 " instead of an object; using the default");
}

}  // namespace detail

namespace {
// The result points into obj, so changing or destroying obj can leave it dangling. If "a" holds
// [1], asking for an object warns and gives nullptr.
const JsonValue* FindOfKind(const JsonValue& obj, std::string_view key, bool wantObject) {
    if (obj.is_null()) return nullptr;
    if (!obj.is_object()) {
        detail::JsonWarnNotObject(key, obj);
        return nullptr;
    }
    auto it = obj.find(key);
    if (it == obj.end()) return nullptr;
    if (wantObject ? it->is_object() : it->is_array()) return &*it;
    detail::JsonWarnWrongType(key, wantObject ? "an object" : "an array", *it);
    return nullptr;
}
}  // namespace

const JsonValue* JsonGetObject(const JsonValue& obj, std::string_view key) { return FindOfKind(obj, key, true); }

bool JsonStrict::IsObject(const JsonValue& obj, std::string_view key) {
    if (obj.is_object()) return true;
    // A null parent leaves ok_ alone, so looking inside an absent optional object is no error; a
    // parent of another kind, say a number, fails the entry.
    if (!obj.is_null()) Wrong(key, "a field of an object", obj);
    return false;
}

const JsonValue* JsonStrict::Find(const JsonValue& obj, std::string_view key, bool wantObject) {
    if (!IsObject(obj, key)) return nullptr;
    auto it = obj.find(key);
    if (it == obj.end()) return nullptr;
    if (wantObject ? it->is_object() : it->is_array()) return &*it;
    Wrong(key, wantObject ? "an object" : "an array", *it);
    return nullptr;
}

void JsonStrict::Wrong(std::string_view key, std::string_view expected, const JsonValue& found) {
    // Stays false through later good lookups until Reset(), so a caller can read several fields
    // and test ok() once.
    ok_ = false;
    Log::Error(source_ + ": \"" + std::string(key) + "\" should be " + std::string(expected) + " but is " +
               std::string(found.type_name()));
}
const JsonValue* JsonGetArray(const JsonValue& obj, std::string_view key) { return FindOfKind(obj, key, false); }

}  // namespace eng
