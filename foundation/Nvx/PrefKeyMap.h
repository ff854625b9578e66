#pragma once

#include <Nvx/Any.h>
#include <Nvx/String.h>

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

namespace NvxPref {

/// Thrown for a key that is not registered.
class NVX_API PrefNotFound : public std::runtime_error {
public:
    PrefNotFound() : std::runtime_error("the preference is not registered") {}
};

class NVX_API Validator {
public:
    virtual ~Validator() = default;
    /// Whether `value` is acceptable. A validator that refuses it may replace it, usually with `fallback`.
    virtual bool Validate(NvxUtils::Any& value, const NvxUtils::Any& fallback) const = 0;
    virtual std::unique_ptr<Validator> Clone() const = 0;
};

template <class T>
class NVX_API BaseValidator : public Validator {
public:
    bool Validate(NvxUtils::Any& value, const NvxUtils::Any& fallback) const override {
        return IsValid(NvxUtils::any_cast<T>(value), NvxUtils::any_cast<T>(fallback));
    }
    virtual bool IsValid(T& value, const T& fallback) const = 0;
};

template <class T>
class NullValidator final : public BaseValidator<T> {
public:
    std::unique_ptr<Validator> Clone() const override { return std::make_unique<NullValidator>(); }
    bool IsValid(T&, const T&) const override { return true; }
};

namespace Detail {

class NVX_API BadConversion : public std::runtime_error {
public:
    BadConversion() : std::runtime_error("the text is not a value of the preference") {}
};

class NVX_API IConversionPolicy {
public:
    virtual ~IConversionPolicy() = default;
    virtual NvxStringT ToString(const NvxUtils::Any& value) const = 0;
    /// Throws BadConversion when the text is not a value.
    virtual NvxUtils::Any FromString(const NvxStringT& text) const = 0;
    virtual std::unique_ptr<IConversionPolicy> Clone() const = 0;
    /// Both answer false for a type that is not a number.
    virtual bool ToNumber(const NvxUtils::Any& value, std::uint32_t& number) const = 0;
    virtual bool FromNumber(std::uint32_t number, NvxUtils::Any& value) const = 0;
};

template <class T>
class ConversionPolicy;

template <>
class ConversionPolicy<bool> final : public IConversionPolicy {
public:
    NvxStringT ToString(const NvxUtils::Any& value) const override {
        return NvxUtils::any_cast<bool>(value) ? L"1" : L"0";
    }
    NvxUtils::Any FromString(const NvxStringT& text) const override {
        if (text != L"1" && text != L"0") throw BadConversion();
        return NvxUtils::Any(text == L"1");
    }
    std::unique_ptr<IConversionPolicy> Clone() const override { return std::make_unique<ConversionPolicy>(); }
    bool ToNumber(const NvxUtils::Any& value, std::uint32_t& number) const override {
        number = NvxUtils::any_cast<bool>(value);
        return true;
    }
    bool FromNumber(std::uint32_t number, NvxUtils::Any& value) const override {
        value = number != 0;
        return true;
    }
};

template <>
class ConversionPolicy<NvxStringT> final : public IConversionPolicy {
public:
    NvxStringT ToString(const NvxUtils::Any& value) const override { return NvxUtils::any_cast<NvxStringT>(value); }
    NvxUtils::Any FromString(const NvxStringT& text) const override { return NvxUtils::Any(text); }
    std::unique_ptr<IConversionPolicy> Clone() const override { return std::make_unique<ConversionPolicy>(); }
    bool ToNumber(const NvxUtils::Any&, std::uint32_t&) const override { return false; }
    bool FromNumber(std::uint32_t, NvxUtils::Any&) const override { return false; }
};

}  // namespace Detail

/// Keeps preference texts by key.
class NVX_API IStore {
public:
    virtual ~IStore() = default;
    /// False when the key has no value.
    virtual bool Read(const NvxStringT& key, NvxStringT& text) const = 0;
    virtual void Write(const NvxStringT& key, const NvxStringT& text) = 0;
};

/// The registered preferences with their values. A value comes from the store, else from the fallback store, else
/// from its default, and goes back to the store when the last object of its key leaves.
class NVX_API KeyMap {
public:
    struct PrefEntry {
        NvxUtils::Any value;
        NvxUtils::Any defaultValue;
        /// A value equal to the default is not written back.
        bool skipDefault = false;
        std::int32_t registrations = 0;
        /// The value has neither been read from the store nor been set.
        bool unset = true;
        std::unique_ptr<Detail::IConversionPolicy> conversion;
        std::shared_ptr<Validator> validator;
    };

    /// The stores must outlive the map.
    KeyMap(IStore& store, const IStore& fallbackStore) : store_(store), fallbackStore_(fallbackStore) {}

    /// Throws PrefNotFound.
    PrefEntry& GetEntry(const NvxStringT& key) {
        const auto found = entries_.find(key);
        if (found == entries_.end()) throw PrefNotFound();
        return found->second;
    }

    /// A text that the key takes, instead of the stored one, when it is next registered.
    void SetPendingValue(const NvxStringT& key, const NvxStringT& text) { pending_[key] = text; }

    /// Counts a registration. A key that is there already keeps its entry and its value.
    void AddPrefObject(const NvxStringT& key, PrefEntry entry) {
        const auto [place, isNew] = entries_.try_emplace(key, std::move(entry));
        ++place->second.registrations;
        if (pending_.contains(key)) {
            ReloadPrefValue(key);
        } else if (isNew || place->second.unset) {
            LoadPrefValue(key, place->second);
        }
    }

    void RemovePrefObject(const NvxStringT& key) {
        const auto found = entries_.find(key);
        if (found == entries_.end() || --found->second.registrations > 0) return;
        const PrefEntry& entry = found->second;
        if (!entry.unset && !(entry.skipDefault && entry.value == entry.defaultValue)) {
            store_.Write(key, entry.conversion->ToString(entry.value));
        }
        entries_.erase(found);
    }

    /// The fallback value: that of the fallback store when it has a sound one, else the default.
    NvxUtils::Any ReadPrefValue(const NvxStringT& key, const PrefEntry& entry) const {
        NvxStringT text;
        if (!fallbackStore_.Read(key, text)) return entry.defaultValue;
        try {
            return entry.conversion->FromString(text);
        } catch (const Detail::BadConversion&) {
            return entry.defaultValue;
        }
    }

    void LoadPrefValue(const NvxStringT& key, PrefEntry& entry) {
        const NvxUtils::Any fallback = ReadPrefValue(key, entry);
        entry.unset = true;
        if (NvxStringT text; store_.Read(key, text)) {
            ApplyPrefValue(entry, text, fallback);
            entry.skipDefault = false;
        } else {
            entry.value = fallback;
        }
    }

    static void ApplyPrefValue(PrefEntry& entry, const NvxStringT& text, const NvxUtils::Any& fallback) {
        try {
            entry.value = entry.conversion->FromString(text);
            if (entry.validator->Validate(entry.value, fallback)) entry.unset = false;
        } catch (const Detail::BadConversion&) {
            entry.value = fallback;
            entry.unset = false;
        }
    }

    void ReloadPrefValue(const NvxStringT& key) {
        PrefEntry& entry = GetEntry(key);
        if (const auto text = pending_.extract(key)) ApplyPrefValue(entry, text.mapped(), ReadPrefValue(key, entry));
    }

private:
    std::map<NvxStringT, PrefEntry> entries_;
    std::map<NvxStringT, NvxStringT> pending_;
    IStore& store_;
    const IStore& fallbackStore_;
};

}  // namespace NvxPref
