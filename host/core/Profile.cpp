#include "core/Profile.h"

#include <NvxHost/core/Text.h>

#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <fmt/core.h>

#include <charconv>
#include <map>
#include <set>

#include "core/Files.h"

namespace NvxHost {
namespace {

std::string Escape(std::wstring_view text) {
    constexpr std::string_view kSyntax = "%[]=;#\"<";
    const std::string bytes = NvxUtils::String::ToUtf8(text);
    std::string escaped;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const bool trimmed = byte == ' ' && (i == 0 || i + 1 == bytes.size());
        if (byte < ' ' || trimmed || kSyntax.find(bytes[i]) != std::string_view::npos) {
            escaped += fmt::format("%{:02X}", byte);
        } else {
            escaped += bytes[i];
        }
    }
    return escaped;
}

NvxStringT Unescape(std::string_view escaped) {
    std::string bytes;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        const char* digits = escaped.data() + i + 1;
        unsigned char byte = 0;
        if (escaped[i] == '%' && i + 2 < escaped.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            bytes += static_cast<char>(byte);
            i += 2;
        } else {
            bytes += escaped[i];
        }
    }
    return NvxUtils::String::FromUtf8(bytes);
}

// The parser would stop at a zero byte, and would give the keys under a broken heading to the section before it. A
// heading of which nothing is left shows when a key comes twice.
std::string Mend(std::string bytes) {
    constexpr std::string_view kDamagedHeading = "[%damaged]\n";
    std::replace(bytes.begin(), bytes.end(), '\0', '?');
    std::string mended;
    std::set<std::string_view> keys;
    for (std::string_view rest = bytes; !rest.empty();) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        line = line.substr(0, line.find_last_not_of(" \t\r") + 1);

        const std::size_t equals = line.find('=');
        if (line.starts_with('[') || (line.ends_with(']') && equals == std::string_view::npos)) {
            keys.clear();
            if (!line.starts_with('[') || !line.ends_with(']')) line = kDamagedHeading;
        } else if (equals != std::string_view::npos && !keys.insert(line.substr(0, equals)).second) {
            mended.append(kDamagedHeading);
        }
        mended.append(line).push_back('\n');
    }
    return mended;
}

}  // namespace

struct Profile::Content : CSimpleIniCaseA {
    /// Calls `visit(number, key)` for each key of the section that is a number, in no useful order.
    void VisitNumberedKeys(const std::string& section, auto visit) const {
        const TKeyVal* entries = GetSection(section.c_str());
        if (!entries) return;
        for (const auto& [name, value] : *entries) {
            const std::string_view key = name.pItem;
            unsigned number = 0;
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
            if (error == std::errc() && end == key.data() + key.size()) visit(number, key);
        }
    }

    std::map<unsigned, std::string> NumberedKeys(const std::string& section) const {
        std::map<unsigned, std::string> keys;
        VisitNumberedKeys(section, [&](unsigned number, std::string_view key) { keys.emplace(number, key); });
        return keys;
    }
};

Profile::Profile(std::filesystem::path path) : path_(std::move(path)), content_(std::make_unique<Content>()) {
    if (auto bytes = ReadWholeFile(path_)) content_->LoadData(Mend(std::move(*bytes)));
}

Profile::Profile(Profile&&) noexcept = default;
Profile& Profile::operator=(Profile&&) noexcept = default;
Profile::~Profile() = default;

bool Profile::IsEmpty() const { return content_->IsEmpty(); }

std::vector<NvxStringT> Profile::ReadSectionNames() const {
    Content::TNamesDepend sections;
    content_->GetAllSections(sections);
    sections.sort(Content::Entry::LoadOrder());
    std::vector<NvxStringT> names;
    for (const Content::Entry& section : sections) names.push_back(Unescape(section.pItem));
    return names;
}

std::optional<NvxStringT> Profile::Read(std::wstring_view section, std::wstring_view key) const {
    const char* value = content_->GetValue(Escape(section).c_str(), Escape(key).c_str());
    return value ? std::optional(Unescape(value)) : std::nullopt;
}

std::vector<NvxStringT> Profile::ReadList(std::wstring_view section) const {
    const std::string name = Escape(section);
    std::vector<NvxStringT> values;
    for (const auto& [number, key] : content_->NumberedKeys(name)) {
        values.push_back(Unescape(content_->GetValue(name.c_str(), key.c_str(), "")));
    }
    return values;
}

std::size_t Profile::CountList(std::wstring_view section) const {
    std::size_t count = 0;
    content_->VisitNumberedKeys(Escape(section), [&](unsigned, std::string_view) { ++count; });
    return count;
}

void Profile::Set(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
    content_->SetValue(Escape(section).c_str(), Escape(key).c_str(), Escape(value).c_str(), nullptr, true);
}

void Profile::SetList(std::wstring_view section, const std::vector<NvxStringT>& values) {
    for (const auto& [number, key] : content_->NumberedKeys(Escape(section))) Erase(section, Unescape(key));
    for (std::size_t i = 0; i < values.size(); ++i) Set(section, std::to_wstring(i), values[i]);
}

void Profile::Erase(std::wstring_view section, std::wstring_view key) {
    content_->Delete(Escape(section).c_str(), Escape(key).c_str());
}

void Profile::EraseSection(std::wstring_view section) { content_->Delete(Escape(section).c_str(), nullptr); }

bool Profile::Save() const {
    std::string bytes;
    return path_.empty() || (content_->Save(bytes) >= 0 && ReplaceWholeFile(path_, bytes));
}

}  // namespace NvxHost
