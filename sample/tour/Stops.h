#pragma once

#include <filesystem>

// Each stop of the tour uses one side of the library in a newly started host, says what it did, and writes its
// results into `output`.

namespace Tour {

void ListDataSources(const std::filesystem::path& output);
void PreviewFills(const std::filesystem::path& output);
void EditGradients(const std::filesystem::path& output);
void EditPatternFills(const std::filesystem::path& output);
void EditTextures(const std::filesystem::path& output);
void EditPatterns(const std::filesystem::path& output);
void EditArrowheads(const std::filesystem::path& output);
void EditLineStyle(const std::filesystem::path& output);
void ShowNumbox(const std::filesystem::path& output);
void ShowNibs(const std::filesystem::path& output);

}  // namespace Tour
