#pragma once

#include <Nvx/String.h>

#include <filesystem>

// Files by their wide names. Nothing here throws; what fails answers false or an empty name.

namespace SystemIO {

/// A name with a null character in it names no file.
NVX_API std::filesystem::path ToNative(const NvxStringT& path);
NVX_API NvxStringT FromNative(const std::filesystem::path& path);

namespace Path {

NVX_API bool Exists(const NvxStringT& path);
/// `extension` has its dot, and is compared without regard to case.
NVX_API bool HasExtension(const NvxStringT& path, std::wstring_view extension);
/// 0 when both spell the same place.
NVX_API int Compare(const NvxStringT& a, const NvxStringT& b);

NVX_API NvxStringT GetFolderName(const NvxStringT& path);
NVX_API NvxStringT GetFileNameWithoutExtension(const NvxStringT& path);
/// The file of the same name in `folder`.
NVX_API NvxStringT ReplaceFolderName(const NvxStringT& path, const NvxStringT& folder);
/// The folder's name with a separator at its end.
NVX_API NvxStringT AddBackslash(const NvxStringT& folder);
/// A name in `folder` that no file has. The file is not made.
NVX_API NvxStringT GetTempFileNameW(const NvxStringT& folder, std::wstring_view extension);
NVX_API NvxStringT GetDocumentsFolder();

}  // namespace Path

namespace File {

/// False for a folder.
NVX_API bool Exists(const NvxStringT& path);
NVX_API bool Copy(const NvxStringT& from, const NvxStringT& to, bool failIfExists);
NVX_API bool Delete(const NvxStringT& path);

}  // namespace File
}  // namespace SystemIO

struct NVX_API CFileLocations {
    /// The folder of the person's fill files, made if need be.
    static NvxStringT GetFileLocationsFillsDir();
};
