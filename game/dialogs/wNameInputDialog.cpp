#include "dialogs/wNameInputDialog.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "core/DialogIds.h"
#include "core/SignalIds.h"
#include "graphics/Font.h"
#include "objects/wTextBox.h"
#include "vpwXMLEntity.h"
#include "widgets/WidgetManager.h"
#include "widgets/wDialogButton.h"
#include "widgets/wTextEdit.h"

#include <algorithm>

namespace Rada
{

namespace
{
const char* const SECTION = "NameInputScreen";

// The field is this much taller than one line of text.
constexpr int32_t FIELD_EXTRA_HEIGHT = 8;

vpwString PlayerName(vpwXMLEntity* thePlayer)
{
    vpwString name;
    if (thePlayer != nullptr)
        thePlayer->GetAttribute("Name", name);
    return name;
}
} // namespace

wNameInputDialog::wNameInputDialog(GameApp* theApp, vpwXMLEntity* thePlayer, bool theAdding,
                                   cSignalListener* theListener)
    : wMessageBox(
          theApp, DIALOG_ID_NAME_INPUT,
          theApp->GetText(SECTION, "label", thePlayer != nullptr && !theAdding ? "headeredit" : "headeradd"),
          theApp->GetText(SECTION, "label", thePlayer != nullptr && !theAdding ? "bodyedit" : "bodyadd"),
          theListener, theApp->mOkText, SIGNAL_NAME_ENTERED,
          thePlayer != nullptr ? theApp->mCancelText : vpwString(),
          thePlayer != nullptr ? SIGNAL_NAME_CANCELLED : 0),
      Player(thePlayer), Field(new wTextEdit(theApp, FIELD_ID, this))
{
    Field->TextFont = FONT_DEFAULT12;
    Field->MaxChars = MAX_NAME_LENGTH;
    // Black text on white with a black outline.
    Field->Colors[0] = Color(255, 255, 255, 255);
    Field->Colors[1] = Color(0, 0, 0, 255);
    Field->Colors[2] = Color(0, 0, 0, 255);
    const int32_t lineHeight =
        FONT_DEFAULT12 != nullptr
            ? FONT_DEFAULT12->GetAscent() - FONT_DEFAULT12->GetAscentPadding() + FIELD_EXTRA_HEIGHT
            : FIELD_EXTRA_HEIGHT;
    Field->SetBounds(0, 0, FIELD_WIDTH, lineHeight);
    // A new player's name starts empty; a rename starts from the old name.
    Field->SetText(theAdding ? vpwString() : PlayerName(thePlayer));
    AddChildAsset(Field);
    if (Button(1) != nullptr)
    {
        Button(0)->SetTooltip("namechangeok");
        Button(1)->SetTooltip("namechangenok");
    }
    else
        Button(0)->SetTooltip("nameinputok");
    LayoutChildren();
}

const vpwString& wNameInputDialog::Text() const
{
    return Field->Text;
}

int32_t wNameInputDialog::ContentPreferredWidth()
{
    return std::max(wMessageBox::ContentPreferredWidth(), Field->Width);
}

int32_t wNameInputDialog::ContentHeight(int32_t theWidth)
{
    return wMessageBox::ContentHeight(theWidth) + Field->Height;
}

void wNameInputDialog::LayoutChildren()
{
    wMessageBox::LayoutChildren();
    if (Field == nullptr)
        return;
    Field->MoveTo(X + (Width - Field->Width) / 2, Y + ContentTop() + wMessageBox::ContentHeight(Width));
}

void wNameInputDialog::Update()
{
    wMessageBox::Update();
    // The field takes the focus once the frame is complete, and again whenever
    // the focus comes back to the dialog (a message box over it has closed).
    if (AppearanceFinished() && Manager != nullptr && Field->Manager == Manager &&
        (!mFocusGiven || Manager->FocusWidget() == this))
    {
        mFocusGiven = true;
        Manager->SetKeyFocus(Field);
    }
}

void wNameInputDialog::OnEditEntered(int32_t, const vpwString&)
{
    const int32_t okId = Button(0)->Id;
    App->LogEvent("Button")->SetAttribute("Id", okId);
    OnButtonClicked(okId);
}

} // namespace Rada
