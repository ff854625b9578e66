#include "DataSources.h"

namespace fomui {

bool RunDialog(const IDataSource& source, const WCmnUI_Guid& dialog) {
    WCmnUI_Guid result;
    if (IDataContext* context = source.GetDataContext()) context->GetUIMgr()->RunDialog(result, dialog, context);
    return !result.IsEmpty();
}

void CloseDialog(const IDataSource& source, const WCmnUI_Guid& dialog, int resultCode) {
    if (IDataContext* context = source.GetDataContext()) context->GetUIMgr()->CloseDialog(dialog, resultCode, 0);
}

}  // namespace fomui
