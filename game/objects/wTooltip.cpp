#include "objects/wTooltip.h"

#include "app/GameApp.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "objects/ColorizeScope.h"
#include "objects/wTextBox.h"
#include "vpwError.h"
#include "widgets/WidgetManager.h"

#include <algorithm>

namespace Rada
{

wTooltip::wTooltip(GameApp* theApp)
    : wAssetWidget<cContainer>(theApp), Timer(new cTimerFunction(theApp, false, WAIT_UPDATES, WAIT_UPDATES))
{
    TextBox = new wTextBox(theApp, theApp->GetFontResource("FONT_DEFAULT12"), nullptr);
    TextBox->SetMaximumWidth(TEXT_WIDTH);
    TextBox->ColorizeColor = Color(0, 0, 0, 255);
    AddChildAsset(TextBox);
    SetVisible(false);
    MouseVisible = false;
    HasAlpha = true;
}

wTooltip::~wTooltip()
{
    // Out of the widget manager while this is still a whole tooltip.
    if (Manager != nullptr)
        Manager->Remove(this);
    Clients.DeleteAll();
    Timer = nullptr;
}

cTooltipClient* wTooltip::FindClient(const cAsset* theAsset) const
{
    for (cTooltipClient* client = Clients.First(); client != nullptr; client = Clients.Next(client))
        if (client->Asset == theAsset)
            return client;
    return nullptr;
}

void wTooltip::Register(cAsset* theAsset)
{
    if (FindClient(theAsset) == nullptr)
        Clients.AddTail(new cTooltipClient(theAsset));
}

void wTooltip::Unregister(cAsset* theAsset)
{
    cTooltipClient* client = FindClient(theAsset);
    if (client == nullptr)
        return;
    if (client == CurrentClient)
        Hide();
    delete client;
}

void wTooltip::Hide()
{
    if (Visible)
        App->Milestone("tooltip hidden");
    CurrentClient = nullptr;
    SetVisible(false);
    if (Timer)
    {
        Timer->Reset();
        Timer->Play();
    }
}

void wTooltip::Update()
{
    Widget::Update();
    if (!Timer)
        return;
    // While queued actions fade, change the screen or pause, the picture is
    // not the one to explain: no balloon, and the wait starts when they end.
    // (Only a wait under way is restarted: each restart draws a random number.)
    if (!App->mActions.IsEmpty())
    {
        if (Visible || Timer->Step != 0)
            Hide();
        return;
    }
    if (!Timer->IsPlaying())
        return;
    Timer->Advance();
    if (!Timer->IsAtEnd())
        return;
    if (Manager->ButtonsDown() != 0)
    {
        Hide();
        return;
    }
    Timer->Stop();
    const int32_t mouseX = Manager->MouseX();
    const int32_t mouseY = Manager->MouseY();
    Widget* under = Manager->GetWidgetAt(mouseX, mouseY);
    cTooltipClient* found = nullptr;
    for (cTooltipClient* client = Clients.First(); client != nullptr && found == nullptr;
         client = Clients.Next(client))
    {
        Widget* theWidget = dynamic_cast<Widget*>(client->Asset);
        VPW_ASSERT(theWidget);
        if (theWidget == under)
            found = client;
    }
    if (found == nullptr)
        return;
    vpwString text;
    found->Asset->GetTooltipText(text);
    if (text.IsEmpty())
    {
        Hide();
        return;
    }
    Show(found, text, mouseX, mouseY);
}

void wTooltip::Show(cTooltipClient* theClient, const vpwString& theText, int32_t theMouseX, int32_t theMouseY)
{
    CurrentClient = theClient;
    TextBox->SetText(theText);
    TextBox->FitToText();
    Image* corner = App->GetImageResource("IMAGE_TOOLTIP_LT");
    const int32_t marginX = corner != nullptr ? corner->GetWidth() / 3 : 0;
    const int32_t marginY = corner != nullptr ? corner->GetHeight() / 3 : 0;
    TextBox->MoveTo(marginX, marginY);
    const int32_t w = TextBox->Width + 2 * marginX;
    const int32_t h = TextBox->Height + 2 * marginY;

    // Above and right, above and left, below and left, below and right: the first that fits.
    struct Placement
    {
        int32_t X, Y;
        const char* BalloonId;
    };
    const Placement placements[] = {
        {theMouseX, theMouseY - h, "IMAGE_TOOLTIP_LB"},
        {theMouseX - w, theMouseY - h, "IMAGE_TOOLTIP_RB"},
        {theMouseX - w, theMouseY, "IMAGE_TOOLTIP_RT"},
        {theMouseX, theMouseY, "IMAGE_TOOLTIP_LT"},
    };
    const Rect screen(0, 0, App->mClientWidth, App->mClientHeight);
    // A balloon too big for all four places goes below and right, the reading direction.
    const Placement* chosen = &placements[3];
    for (const Placement& placement : placements)
        if (screen.Contains(Rect(placement.X, placement.Y, w, h)))
        {
            chosen = &placement;
            break;
        }
    Balloon = App->GetImageResource(chosen->BalloonId);
    SetBounds(chosen->X, chosen->Y, w, h);
    SetVisible(true);
    Manager->MoveToFront(this);
    App->Milestone((vpwString("tooltip \"") + theText + "\"").Text());
}

void wTooltip::Draw(Graphics* theGraphics)
{
    ColorizeScope colorize(theGraphics, *this);
    DrawBalloon(theGraphics);
    TextBox->DrawAsWidget(theGraphics);
}

void wTooltip::DrawBalloon(Graphics* theGraphics)
{
    if (Balloon == nullptr)
        return;
    // Nine parts: the corners keep their size, so the tail stays a tail and
    // out of the text however long the text is; edges and middle stretch.
    const int32_t imageW = Balloon->GetWidth(), imageH = Balloon->GetHeight();
    const int32_t cornerW = std::min(imageW / 3, Width / 2), cornerH = std::min(imageH / 3, Height / 2);
    const int32_t srcX[4] = {0, cornerW, imageW - cornerW, imageW};
    const int32_t srcY[4] = {0, cornerH, imageH - cornerH, imageH};
    const int32_t dstX[4] = {0, cornerW, Width - cornerW, Width};
    const int32_t dstY[4] = {0, cornerH, Height - cornerH, Height};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
        {
            const Rect dest(dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]);
            if (dest.mWidth > 0 && dest.mHeight > 0)
                theGraphics->DrawImage(
                    Balloon, dest,
                    Rect(srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]));
        }
}

void wTooltip::HandleRemoved(WidgetManager* theManager)
{
    Widget::HandleRemoved(theManager);
    Timer = nullptr;
    Clients.DeleteAll();
    CurrentClient = nullptr;
    DetachWidgets();
}

} // namespace Rada
