#pragma once

#include <Nvx/String.h>

namespace NvxComponent::MessageMgr {

/// Flags of a confirmation: a question with OK and Cancel.
inline constexpr unsigned kOkCancelQuestion = 33;
/// Its answers.
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerCancel = 2;

NVX_API void ShowMessage(const NvxStringT& text);
NVX_API void ShowWarning(const NvxStringT& text);
NVX_API int ShowConfirmation(unsigned flags, const NvxStringT& text);

}  // namespace NvxComponent::MessageMgr

namespace HelpUtils {

/// The help command that opens a topic by its name.
inline constexpr int kShowTopic = 15;

NVX_API void ShowHelp(int command, const NvxStringT& topic);

}  // namespace HelpUtils

NVX_API void UTLShowHelp(const NvxStringT& topic);
