/*
 * Provides the one preferences object, built on the first call.
 */
#include "Preferences.h"

fomui::FillToolPreferences& fomui::FillToolPreferences::Get() {
    static FillToolPreferences preferences;
    return preferences;
}
