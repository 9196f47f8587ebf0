/*
 * Shows one letter picture whose opacity follows State. The sprite is made from Letter when the
 * object is built with one, or after loading if the save held none. Draw sets the sprite's alpha
 * just before painting it, and OnSignal forgets a sprite destroyed elsewhere, so Draw and
 * DropSprite accept a null one.
 */
#include "objects/gWordLetter.h"

#include "app/GameApp.h"
#include "core/SignalIds.h"
#include "core/cArchive.h"
#include "objects/wSprite.h"
#include "vpwXMLEntity.h"

#include <algorithm>

namespace Rada
{

gWordLetter::gWordLetter(GameApp* theApp, gGame*) : wAssetWidget<cContainer>(theApp)
{
    AssetId = ASSET_WORD_LETTER;
    HasAlpha = true;
    MouseVisible = false;
}

gWordLetter::gWordLetter(GameApp* theApp, gGame* theGame, const vpwString& theLetter)
    : gWordLetter(theApp, theGame)
{
    Letter = theLetter;
    CreateSprite();
}

gWordLetter::~gWordLetter()
{
    DropSprite();
}

const char* gWordLetter::ImageFor(const vpwString& theLetter)
{
    if (theLetter.Equals("T"))
        return "IMAGE_GAME_FLYER_T";
    if (theLetter.Equals("O"))
        return "IMAGE_GAME_FLYER_O";
    if (theLetter.Equals("M"))
        return "IMAGE_GAME_FLYER_M";
    return "IMAGE_GAME_FLYER_A";
}

void gWordLetter::CreateSprite()
{
    // Letter must be set before this, as it chooses the image.
    Sprite = new wSprite(App, App->GetImageResource(ImageFor(Letter)));
    Sprite->Container = this;
    SetBounds(X, Y, Sprite->Width, Sprite->Height);
}

void gWordLetter::DropSprite()
{
    if (Sprite == nullptr)
        return;
    // The sprite must not refer to this letter while it is destroyed.
    Sprite->Container = nullptr;
    delete Sprite;
    Sprite = nullptr;
}

void gWordLetter::SetState(int32_t theState)
{
    State = theState;
    MarkDirty();
}

void gWordLetter::Draw(Graphics* theGraphics)
{
    if (Sprite == nullptr)
        return;
    const int32_t alpha = State >= STATE_COLLECTED ? 255 : EMPTY_ALPHA;
    // Scales by the widget's own alpha: an uncollected letter at 128 gets 70 * 128 / 255 = 35.
    // Multiplying first matters, as 128 / 255 alone would be 0 in integers.
    Sprite->ColorizeColor.mAlpha = alpha * ColorizeColor.mAlpha / 255;
    Sprite->DrawAsWidget(theGraphics);
}

int32_t gWordLetter::OnSignal(int32_t theSignal, intptr_t theData)
{
    if (theSignal == SIGNAL_ASSET_DESTROYED && reinterpret_cast<cAsset*>(theData) == Sprite)
        Sprite = nullptr;
    else if (theSignal == SIGNAL_ASSET_MOVED || theSignal == SIGNAL_ASSET_CHANGED)
        MarkDirty();
    return 0;
}

void gWordLetter::Serialize(cArchive& theArchive)
{
    cContainer::Serialize(theArchive);
    const bool reading = theArchive.Reading();
    if (reading)
        AssetId = ASSET_WORD_LETTER;
    wSprite::SerializeChild(theArchive, "Sprite", Sprite, this);
    theArchive.Value("State", State);
    theArchive.Value("Letter", Letter);
    if (!reading)
        return;
    // A saved state of 7 becomes 2, and -1 becomes 0.
    State = std::clamp(State, static_cast<int32_t>(STATE_EMPTY), static_cast<int32_t>(STATE_COLLECTED));
    // Possible only now that Letter has been read.
    if (Sprite == nullptr)
        CreateSprite();
}

} // namespace Rada
