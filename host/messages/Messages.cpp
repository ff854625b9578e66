/*
 * Passes messages and help requests on to the handlers set through OnMessage and OnHelp, which are
 * held in one shared Reader service.
 */
#include <NvxHost/messages/Messages.h>

#include <NvxHarness/Person.h>

#include "core/Services.h"

namespace {

using NvxHarness::Message;

struct Reader {
    std::function<bool(const Message&)> onMessage;
    std::function<void(const NvxStringT&)> onHelp;
};

bool Show(Message::Kind kind, const NvxStringT& text) {
    // A copy is called, so a handler may replace itself through OnMessage while it runs.
    const auto handler = NvxHost::Service<Reader>().onMessage;
    // Without a handler the answer is false, which ShowConfirmation turns into kAnswerCancel.
    return handler && handler({kind, text});
}

}  // namespace

namespace NvxComponent::MessageMgr {

void ShowMessage(const NvxStringT& text) { Show(Message::Kind::Information, text); }

void ShowWarning(const NvxStringT& text) { Show(Message::Kind::Warning, text); }

int ShowConfirmation(unsigned, const NvxStringT& text) {
    return Show(Message::Kind::Confirmation, text) ? kAnswerOk : kAnswerCancel;
}

}  // namespace NvxComponent::MessageMgr

void HelpUtils::ShowHelp(int command, const NvxStringT& topic) {
    // Commands other than kShowTopic are ignored.
    if (command == kShowTopic) UTLShowHelp(topic);
}

void UTLShowHelp(const NvxStringT& topic) {
    if (const auto handler = NvxHost::Service<Reader>().onHelp) handler(topic);
}

void NvxHarness::OnMessage(std::function<bool(const Message&)> handler) {
    NvxHost::Service<Reader>().onMessage = std::move(handler);
}

void NvxHarness::OnHelp(std::function<void(const NvxStringT&)> handler) {
    NvxHost::Service<Reader>().onHelp = std::move(handler);
}
