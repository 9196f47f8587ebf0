// RadaAppBase, dialogs: message boxes, the numbered dialogs the game opens
// and closes by id, and deferred deletion of widgets.
#include "app/RadaAppBase.h"

#include "platform/Platform.h"
#include "widgets/Dialog.h"
#include "widgets/WidgetManager.h"

#include <algorithm>
#include <cstdio>

namespace Rada
{

namespace
{

MessageIcon IconOf(int32_t theFlags)
{
    // The icon sits in bits 4 to 7 of the flags, apart from the button set in the low four bits,
    // so the two are matched independently. A value without a case here gives a box with no icon.
    switch (theFlags & 0xF0)
    {
    case RadaAppBase::MB_ICONERROR:
        return MessageIcon::Error;
    case RadaAppBase::MB_ICONWARNING:
        return MessageIcon::Warning;
    case RadaAppBase::MB_ICONINFORMATION:
        return MessageIcon::Information;
    default:
        return MessageIcon::None;
    }
}

} // namespace

// [SECTION] Message boxes

int32_t RadaAppBase::MessageBox(const char* theText, const char* theCaption, int32_t theFlags)
{
    bool yesNo = (theFlags & 0xF) == MB_YESNO, okCancel = (theFlags & 0xF) == MB_OKCANCEL;
    // A screen saver has nobody to answer, so the text goes to stderr and the caller gets the
    // agreeing answer at once: IDYES for a yes/no question, IDOK for the rest.
    if (mScreenSaverMode)
    {
        std::fprintf(stderr, "%s: %s\n", theCaption != nullptr ? theCaption : "",
                     theText != nullptr ? theText : "");
        return yesNo ? IDYES : IDOK;
    }
    // This list holds plain pointers to the labels' text, so the labels must stay alive and
    // unchanged until ShowMessageBox returns.
    std::vector<const char*> buttons;
    vpwString labels[2];
    if (yesNo)
    {
        labels[0] = TranslateText("Yes");
        labels[1] = TranslateText("No");
    }
    else if (okCancel)
    {
        labels[0] = TranslateText("OK");
        labels[1] = TranslateText("Cancel");
    }
    else
        labels[0] = TranslateText("OK");
    buttons.push_back(labels[0].Text());
    if (yesNo || okCancel)
        buttons.push_back(labels[1].Text());
    int32_t chosen = mPlatform->ShowMessageBox(theText, theCaption, IconOf(theFlags), buttons, 0);
    // The result is an index into the buttons, and only 0, the first one, agrees. Any other value
    // counts as No or Cancel.
    if (yesNo)
        return chosen == 0 ? IDYES : IDNO;
    if (okCancel)
        return chosen == 0 ? IDOK : IDCANCEL;
    return IDOK;
}

void RadaAppBase::FatalMessage(const char* theText)
{
    // Stays silent once shutdown has begun. Showing the message does not end the program; control
    // returns to the caller.
    if (!mShuttingDown)
        MessageBox(theText, "FATAL ERROR", MB_OK | MB_ICONERROR);
}

// [SECTION] Dialogs and deferred deletion

Dialog* RadaAppBase::GetDialog(int32_t theId)
{
    auto it = mDialogs.find(theId);
    return it != mDialogs.end() ? it->second : nullptr;
}

void RadaAppBase::AddDialog(int32_t theId, Dialog* theDialog)
{
    // An id holds one dialog at a time, so an earlier one is taken out and queued for deletion
    // first. Passing null therefore just closes whatever had the id.
    RemoveDialog(theId);
    if (theDialog == nullptr)
        return;
    mDialogs[theId] = theDialog;
    mDialogList.push_back(theDialog);
    mWidgetManager->Add(theDialog);
    if (theDialog->IsModal)
    {
        mWidgetManager->SetModalBase(theDialog);
        mWidgetManager->SetKeyFocus(theDialog);
    }
}

void RadaAppBase::RemoveDialog(int32_t theId)
{
    auto it = mDialogs.find(theId);
    if (it == mDialogs.end())
        return;
    Dialog* dialog = it->second;
    mDialogs.erase(it);
    mDialogList.erase(std::remove(mDialogList.begin(), mDialogList.end(), dialog), mDialogList.end());
    mWidgetManager->Remove(dialog);
    // The object outlives this call and is deleted in ProcessDeferredDeletions, so a dialog that
    // closes itself can still return through its own code.
    SafeDeleteWidget(dialog);
    // The modal dialog highest in the widget manager takes over: with modal ones at indexes 2 and
    // 5, the one at 5 wins. If none is left, the modal base becomes null and key focus is not set
    // here.
    Dialog* topModal = nullptr;
    for (Dialog* remaining : mDialogList)
        if (remaining->IsModal &&
            (topModal == nullptr || mWidgetManager->IndexOf(remaining) > mWidgetManager->IndexOf(topModal)))
            topModal = remaining;
    mWidgetManager->SetModalBase(topModal);
    if (topModal != nullptr)
        mWidgetManager->SetKeyFocus(topModal);
}

int32_t RadaAppBase::DialogCount()
{
    return static_cast<int32_t>(mDialogs.size());
}

void RadaAppBase::SafeDeleteWidget(Widget* theWidget)
{
    if (theWidget == nullptr)
        return;
    // A widget may be queued more than once before the next pass, and a second entry would delete
    // it twice.
    if (std::find(mDeferredDeletes.begin(), mDeferredDeletes.end(), theWidget) == mDeferredDeletes.end())
        mDeferredDeletes.push_back(theWidget);
}

void RadaAppBase::ProcessDeferredDeletions()
{
    // Each batch is swapped out before it is walked, because a destructor may queue further
    // widgets and growing the vector under the loop would invalidate its iterators. The outer loop
    // then takes those as the next batch, until none are left.
    while (!mDeferredDeletes.empty())
    {
        std::vector<Widget*> widgets;
        widgets.swap(mDeferredDeletes);
        for (Widget* widget : widgets)
        {
            mWidgetManager->Remove(widget);
            delete widget;
        }
    }
}

} // namespace Rada
