/*
 * Hands a screen specification to the PostScript options data source for editing; a null screen or
 * a missing data source counts as not confirmed.
 */
#include "Screening.h"

#include <NvxFOMUI/Functions.h>
#include <NvxHost/colour/PostScriptOptions.h>

#include "DataSources.h"

bool fomui::RunScreeningDialog(CLR_SCREENSPEC& screen) {
    const LocalDataSource<PostScriptOptionsDS> options(L"PostScriptOptions");
    return options && options->ShowPostScriptOptions(screen);
}

int FOMUIGetScreeningDialog(HWND, CLR_SCREENSPEC* screen) { return screen && fomui::RunScreeningDialog(*screen); }
