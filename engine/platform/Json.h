// Reading JSON data (the wave files, the notifications feed) over nlohmann-json without exceptions: a
// parse gives an empty result plus one log line on bad text, and every lookup has a default, so a file
// that lacks a key, or holds the wrong kind of value, still loads with defaults for what is wrong.
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {

using JsonValue = nlohmann::json;

// Deepest nesting of arrays and objects a parse accepts. nlohmann-json copies and prints values
// recursively, so a file of a million '[' parses fine and then overflows the stack on its first copy; no
// content of ours comes near this depth.
inline constexpr int kJsonMaxDepth = 1024;

// Parses text; empty result and one error line naming `what` (with the position) when it is not JSON or
// nests deeper than kJsonMaxDepth.
std::optional<JsonValue> JsonParse(std::string_view text, std::string_view what = "JSON text");
// The same without logging, for readers that report in their own words: on failure `problem` says why
// ("not valid JSON (byte 12: ...)", "nested deeper than 1024 levels").
std::optional<JsonValue> JsonTryParse(std::string_view text, std::string& problem);
// nlohmann's non-throwing parse under the same depth limit: a discarded value (is_discarded()) for bad or
// over-deep text, nothing logged. For readers that already test is_discarded() and report themselves.
JsonValue JsonParseOrDiscarded(std::string_view text);

// How deep arrays and objects nest in `text` (brackets inside strings do not count); stops counting once
// past `limit` and returns limit + 1. Malformed text gives some number; the parse reports the error.
int JsonNestingDepth(std::string_view text, int limit = kJsonMaxDepth);

namespace detail {
void JsonWarnWrongType(std::string_view key, std::string_view expected, const JsonValue& found);
void JsonWarnNotObject(std::string_view key, const JsonValue& found);

// Converts one value to T when its kind fits: booleans only from booleans, integers from integral
// numbers in T's range (a float with no fraction counts), floats from any number, strings from strings.
template <class T>
bool JsonConvert(const JsonValue& value, T& out) {
    if constexpr (std::same_as<T, bool>) {
        if (!value.is_boolean()) return false;
        out = value.get<bool>();
        return true;
    } else if constexpr (std::integral<T>) {
        if (value.is_number_unsigned()) {
            std::uint64_t v = value.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
            out = static_cast<T>(v);
            return true;
        }
        if (value.is_number_integer()) {
            std::int64_t v = value.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<T>::max()) return false;
            } else {
                if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
            }
            out = static_cast<T>(v);
            return true;
        }
        if (value.is_number_float()) {
            double v = value.get<double>();
            // (double)max rounds up to a power of two for 64-bit types, so compare against max + 1.
            if (!std::isfinite(v) || std::trunc(v) != v) return false;
            if (v < static_cast<double>(std::numeric_limits<T>::min()) ||
                v >= static_cast<double>(std::numeric_limits<T>::max()) + 1.0)
                return false;
            out = static_cast<T>(v);
            return true;
        }
        return false;
    } else if constexpr (std::floating_point<T>) {
        if (!value.is_number()) return false;
        out = static_cast<T>(value.get<double>());
        return true;
    } else if constexpr (std::same_as<T, std::string>) {
        if (!value.is_string()) return false;
        out = value.get<std::string>();
        return true;
    } else if constexpr (std::same_as<T, JsonValue>) {
        out = value;
        return true;
    } else {
        static_assert(sizeof(T) == 0, "JsonGet: unsupported type");
    }
}

template <class T>
constexpr std::string_view JsonTypeName() {
    if constexpr (std::same_as<T, bool>) return "a boolean";
    else if constexpr (std::integral<T>) return "an integer in range";
    else if constexpr (std::floating_point<T>) return "a number";
    else if constexpr (std::same_as<T, std::string>) return "a string";
    else return "a value";
}
}  // namespace detail

// Reads obj[key] into `out`. Absent key (or `obj` null): `out` unchanged, false, no log. Present with the
// wrong kind: `out` unchanged, false, one warning. `obj` that is not an object: one warning.
template <class T>
bool JsonRead(const JsonValue& obj, std::string_view key, T& out) {
    if (obj.is_null()) return false;
    if (!obj.is_object()) {
        detail::JsonWarnNotObject(key, obj);
        return false;
    }
    auto it = obj.find(key);
    if (it == obj.end()) return false;
    if (detail::JsonConvert(*it, out)) return true;
    detail::JsonWarnWrongType(key, detail::JsonTypeName<T>(), *it);
    return false;
}

// obj[key] as T, or `fallback` when absent or of the wrong kind (the latter logs one warning).
template <class T>
T JsonGet(const JsonValue& obj, std::string_view key, T fallback) {
    JsonRead(obj, key, fallback);
    return fallback;
}
inline std::string JsonGet(const JsonValue& obj, std::string_view key, const char* fallback) {
    return JsonGet<std::string>(obj, key, fallback ? fallback : "");
}

// The nested object / array under `key`, or nullptr when absent (silent) or of another kind (a warning).
// The pointer lives as long as `obj`.
const JsonValue* JsonGetObject(const JsonValue& obj, std::string_view key);
const JsonValue* JsonGetArray(const JsonValue& obj, std::string_view key);

// The array under `key` as Ts into `out` (cleared first): absent → empty; not an array → empty and a
// warning; entries of the wrong kind are skipped with one warning for the whole array. For records, walk
// JsonGetArray() and read each object with JsonGet.
template <class T>
void JsonGetList(const JsonValue& obj, std::string_view key, std::vector<T>& out) {
    out.clear();
    const JsonValue* array = JsonGetArray(obj, key);
    if (array == nullptr) return;
    bool skipped = false;
    for (const JsonValue& entry : *array) {
        T value{};
        if (detail::JsonConvert(entry, value)) {
            out.push_back(std::move(value));
        } else if (!skipped) {
            skipped = true;
            detail::JsonWarnWrongType(key, std::string(detail::JsonTypeName<T>()) + " entry", entry);
        }
    }
}

// Strict reading, for files where a value of the wrong kind makes the whole entry meaningless (a
// controller map whose category is a number cannot be placed anywhere). Every wrong kind is one error
// naming `source` and the field; ok() turns false so the caller refuses the entry or the file. Absent
// fields are not errors and give the fallback. Reset() starts the next entry.
class JsonStrict {
public:
    explicit JsonStrict(std::string_view source) : source_(source) {}

    template <class T>
    T Get(const JsonValue& obj, std::string_view key, T fallback) {
        if (!IsObject(obj, key)) return fallback;
        auto it = obj.find(key);
        if (it == obj.end()) return fallback;
        T out{};
        if (detail::JsonConvert(*it, out)) return out;
        Wrong(key, detail::JsonTypeName<T>(), *it);
        return fallback;
    }
    std::string Get(const JsonValue& obj, std::string_view key, const char* fallback) {
        return Get<std::string>(obj, key, fallback ? fallback : "");
    }
    // One value that is not looked up by key (an array entry); `field` names it in the error.
    template <class T>
    bool Convert(const JsonValue& value, std::string_view field, T& out) {
        if (detail::JsonConvert(value, out)) return true;
        Wrong(field, detail::JsonTypeName<T>(), value);
        return false;
    }
    // Nested object / array under `key`: nullptr when absent (no error) or of another kind (an error).
    const JsonValue* Object(const JsonValue& obj, std::string_view key) { return Find(obj, key, true); }
    const JsonValue* Array(const JsonValue& obj, std::string_view key) { return Find(obj, key, false); }

    bool ok() const { return ok_; }
    void Reset() { ok_ = true; }
    const std::string& source() const { return source_; }

private:
    bool IsObject(const JsonValue& obj, std::string_view key);
    const JsonValue* Find(const JsonValue& obj, std::string_view key, bool wantObject);
    void Wrong(std::string_view key, std::string_view expected, const JsonValue& found);

    std::string source_;
    bool ok_ = true;
};

}  // namespace eng
