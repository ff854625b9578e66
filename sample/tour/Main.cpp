/*
 * Runs the stops of the tour in order, each on a host newly started on empty settings, so none
 * sees what another changed. An exception ends the tour with exit code 1; wrong usage gives 2.
 */
#include <Sample/RunningHost.h>
#include <Sample/TemporaryFolder.h>

#include <iostream>

#include "Stops.h"

int main(int argc, char** argv) try {
    if (argc != 2) {
        std::cerr << "usage: tour OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path output = argv[1];
    std::filesystem::create_directories(output);

    constexpr void (*kStops[])(const std::filesystem::path&) = {
        Tour::ListDataSources, Tour::PreviewFills,   Tour::EditGradients, Tour::EditPatternFills, Tour::EditTextures,
        Tour::EditPatterns,    Tour::EditArrowheads, Tour::EditLineStyle, Tour::ShowNumbox,       Tour::ShowNibs,
    };
    for (const auto stop : kStops) {
        // Declared before the host, so the host has shut down when its folder is removed.
        const Sample::TemporaryFolder settings;
        const Sample::RunningHost host(settings.Path());
        stop(output);
    }
    std::cout << "The results are in " << output.string() << '\n';
} catch (const std::exception& error) {
    std::cerr << "tour: " << error.what() << '\n';
    return 1;
}
