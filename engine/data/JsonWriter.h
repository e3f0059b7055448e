#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace eng {

template <class T, class Enable>
struct JsonField;

// The exact compact JSON emitter of the save files. Records are written through their Reflect list: first every
// field in declaration order, then every read-only property (v.Property(name, getter)) in declaration order.
// Members holding null are written as null, never left out.
class JsonWriter {
public:
    // Primitive tokens; separators are inserted automatically.
    void Null();
    void Bool(bool value);
    void Int(int64_t value);
    void UInt(uint64_t value);
    void Float(float value);    // shortest float32 text; NaN/infinity become 0.0 with an error log
    void Double(double value);  // shortest double text; NaN/infinity become 0.0 with an error log
    void String(std::string_view text);
    void BeginObject();
    void Key(std::string_view name);
    void EndObject();
    void BeginArray();
    void EndArray();

    const std::string& Text() const { return out_; }
    std::string Take() { return std::move(out_); }

    // Any value through its JsonField.
    template <class T>
    void Value(const T& value) {
        JsonField<T, void>::Write(*this, value);
    }

    // A record with a Reflect member: fields first, then properties. Reflect is not const by convention; the
    // writer only reads.
    template <class T>
    void Record(const T& value) {
        BeginObject();
        Phase saved = phase_;
        phase_ = Phase::Fields;
        const_cast<T&>(value).Reflect(*this);
        phase_ = Phase::Properties;
        const_cast<T&>(value).Reflect(*this);
        phase_ = saved;
        EndObject();
    }

    // Visitor entry points called from Reflect.
    template <class T>
    void operator()(std::string_view name, const T& field) {
        if (phase_ != Phase::Fields) return;
        Key(name);
        Value(field);
    }

    template <class Getter>
    void Property(std::string_view name, Getter&& getter) {
        if (phase_ != Phase::Properties) return;
        Key(name);
        Value(static_cast<const std::decay_t<decltype(getter())>&>(getter()));
    }

private:
    enum class Phase { Fields, Properties };

    void Separate();
    void ReportNonFinite();

    std::string out_;
    std::string key_;  // last member name, for the non-finite error line
    bool first_ = true;
    bool afterKey_ = false;
    Phase phase_ = Phase::Fields;
};

}  // namespace eng
