/*
 * Offers path and file operations on wide strings by converting them to native UTF-8 paths and
 * back. Lookups and deletions turn file system errors into a false result instead of an exception.
 */
#include <NvxHost/files/SystemIO.h>

#include <NvxHost/core/Guid.h>
#include <NvxHost/core/Text.h>

#include "core/Files.h"
#include "core/Services.h"

namespace fs = std::filesystem;

namespace {

NvxStringT SettingsFolder(const char* name) {
    const fs::path folder = NvxHost::SettingsPath(name);
    std::error_code ignored;
    // Creates only the last level, so the settings folder must exist already; finding the folder
    // in place is no error.
    fs::create_directory(folder, ignored);
    return SystemIO::FromNative(folder);
}

}  // namespace

namespace SystemIO {

fs::path ToNative(const NvxStringT& path) {
    // System calls end a path at its first null and would reach a different file, so such a path
    // becomes empty.
    return path.GetView().find(L'\0') == std::wstring_view::npos ? NvxUtils::String::ToUtf8(path) : std::string();
}

NvxStringT FromNative(const fs::path& path) { return NvxUtils::String::FromUtf8(path.native()); }

namespace Path {

bool Exists(const NvxStringT& path) {
    std::error_code ignored;
    return fs::exists(ToNative(path), ignored);
}

bool HasExtension(const NvxStringT& path, std::wstring_view extension) {
    // The extension is compared with its leading dot.
    return FromNative(ToNative(path).extension()).Compare(extension, NvxPlatform::kIgnoreCase) == 0;
}

int Compare(const NvxStringT& a, const NvxStringT& b) {
    // Compares the spelling only, without the disk: the added slash and the normalising make a/b,
    // a/b/ and a/./b equal.
    return ToNative(AddBackslash(a)).lexically_normal().compare(ToNative(AddBackslash(b)).lexically_normal());
}

NvxStringT GetFolderName(const NvxStringT& path) { return FromNative(ToNative(path).parent_path()); }

NvxStringT GetFileNameWithoutExtension(const NvxStringT& path) { return FromNative(ToNative(path).stem()); }

NvxStringT ReplaceFolderName(const NvxStringT& path, const NvxStringT& folder) {
    // Without a folder the result is empty, not a bare file name.
    return folder.IsEmpty() ? folder : FromNative(ToNative(folder) / ToNative(path).filename());
}

// Appends a slash only where one is missing; an empty path stays empty.
NvxStringT AddBackslash(const NvxStringT& folder) { return FromNative(ToNative(folder) / ""); }

NvxStringT GetTempFileNameW(const NvxStringT& folder, std::wstring_view extension) {
    // Only composes a fresh name and creates no file. The extension must bring its own dot.
    return ReplaceFolderName(NvxUtils::Guid::Generate().ToString() + extension, folder);
}

NvxStringT GetDocumentsFolder() { return SettingsFolder("Documents"); }

}  // namespace Path

namespace File {

bool Exists(const NvxStringT& path) {
    std::error_code ignored;
    return fs::is_regular_file(ToNative(path), ignored);
}

bool Copy(const NvxStringT& from, const NvxStringT& to, bool failIfExists) {
    // Path::Exists also counts folders, so a folder of that name stops the copy too.
    if (failIfExists && Path::Exists(to)) return false;
    const auto bytes = NvxHost::ReadWholeFile(ToNative(from));
    // The source is read completely before the target is replaced, so an unreadable source leaves
    // the target alone.
    return bytes && NvxHost::ReplaceWholeFile(ToNative(to), *bytes);
}

bool Delete(const NvxStringT& path) {
    std::error_code ignored;
    // This is File::Exists, which accepts regular files only, so folders are not removed.
    return Exists(path) && fs::remove(ToNative(path), ignored);
}

}  // namespace File
}  // namespace SystemIO

NvxStringT CFileLocations::GetFileLocationsFillsDir() { return SettingsFolder("Fills"); }
