// Logging side of the JSON reader: parse errors and kinds that do not fit.
#include "engine/platform/Json.h"

#include "engine/core/Log.h"

namespace eng {

std::optional<JsonValue> JsonParse(std::string_view text, std::string_view what) {
    // The callback-free, non-throwing form; it does not say where it failed, so on failure we ask the
    // SAX parser (also without exceptions) for the position.
    JsonValue doc = JsonValue::parse(text.begin(), text.end(), nullptr, false);
    if (!doc.is_discarded()) return doc;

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
            message = ex.what();
            return false;
        }
    } finder;
    JsonValue::sax_parse(text.begin(), text.end(), &finder, nlohmann::json::input_format_t::json, false);
    std::string line = "Json: " + std::string(what) + " is not valid JSON";
    if (!finder.message.empty()) line += " (byte " + std::to_string(finder.position) + ": " + finder.message + ")";
    Log::Error(line);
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
const JsonValue* JsonGetArray(const JsonValue& obj, std::string_view key) { return FindOfKind(obj, key, false); }

}  // namespace eng
