/*
 * Reaches the dialog manager through a data source's context to run or close dialogs. Without a
 * manager, closing does nothing.
 */
#include "DataSources.h"

namespace fomui {

IUserInterfaceMgr* DialogManagerOf(const IDataSource& source) {
    IDataContext* context = source.GetDataContext();
    return context ? context->GetUIMgr() : nullptr;
}

bool RunDialog(const IDataSource& source, const WCmnUI_Guid& dialog) {
    IUserInterfaceMgr* manager = DialogManagerOf(source);
    if (!manager) return false;
    // The run reports through this identifier; one left empty counts as not confirmed.
    WCmnUI_Guid result;
    manager->RunDialog(result, dialog, source.GetDataContext());
    return !result.IsEmpty();
}

void CloseDialog(const IDataSource& source, const WCmnUI_Guid& dialog, int resultCode) {
    if (IUserInterfaceMgr* manager = DialogManagerOf(source)) manager->CloseDialog(dialog, resultCode, 0);
}

}  // namespace fomui
