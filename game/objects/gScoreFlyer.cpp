/*
 * Shows a stack of text lines that moves over the playfield, fades out and then removes itself. A
 * free flyer runs through its move, an optional linger and the fade, all stepped by Update. One
 * with a Mother has no move of its own: it signals the bolt at its start, on its updates and at
 * its end. Positions are kept in track coordinates in WorldX and WorldY, which Place turns into
 * screen coordinates, so Place has to follow each change of position or size.
 */
#include "objects/gScoreFlyer.h"

#include "app/GameApp.h"
#include "core/SignalIds.h"
#include "core/cArchive.h"
#include "core/cRampFunction.h"
#include "core/cTimerFunction.h"
#include "objects/gGame.h"
#include "objects/gLaserBolt.h"
#include "objects/wGameScreenInterface.h"
#include "objects/wTextBox.h"
#include "vpwMath.h"
#include "vpwXMLEntity.h"

#include <algorithm>
#include <cmath>

namespace Rada
{

namespace
{
// NaN has to be caught before std::clamp, which would hand it back unchanged.
double Finite(double theValue)
{
    return std::isfinite(theValue) ? theValue : 0.0;
}
} // namespace

gScoreFlyer::gScoreFlyer(GameApp* theApp, gGame* theGame) : wAssetWidget<cContainer>(theApp), mGame(theGame)
{
    AssetId = ASSET_SCORE_FLYER;
    HasAlpha = true;
    MouseVisible = false;
}

gScoreFlyer::gScoreFlyer(gGame* theGame, const std::vector<gScoreLineText>& theLines, double theStartX,
                         double theStartY, double theEndX, double theEndY, gLaserBolt* theMother)
    : gScoreFlyer(theGame->mApp, theGame)
{
    for (const gScoreLineText& line : theLines)
    {
        wTextBox* text =
            new wTextBox(App, App->GetFontResource(line.Font), App->GetFontResource(line.ShadowFont));
        text->Container = this;
        text->ColorizeColor = line.TextColor;
        text->SetText(line.Text);
        TextBoxes.push_back(text);
    }
    // Sizes come first, since Place centres the flyer by its Width and Height.
    Stack();
    StartX = WorldX = theStartX;
    StartY = WorldY = theStartY;
    EndX = theEndX;
    EndY = theEndY;
    Mother = theMother;
    if (Mother == nullptr)
    {
        MoveFunction = new cRampFunction(App, false, MOVE_TICKS, cRampFunction::RAMP_EASE_UP);
        MoveFunction->Play();
        FadeFunction = new cRampFunction(App, false, FADE_TICKS, cRampFunction::RAMP_DOWN);
        FadeFunction->Stop(); // fades once risen
    }
    else
    {
        FadeFunction = new cRampFunction(App, false, MOTHER_FADE_TICKS, cRampFunction::RAMP_DOWN);
        FadeFunction->Stop(); // fades when the mother ends
        // Sent once the position and the fade are set up, so the bolt is handed a flyer that is
        // ready, and Place then uses whatever position it holds.
        Mother->OnSignal(SIGNAL_FLYER_STARTS, reinterpret_cast<intptr_t>(this));
    }
    Place();
}

// A flyer deleted before its fade is over still tells its bolt; after End, Mother is null and the
// bolt is not told twice.
gScoreFlyer::~gScoreFlyer()
{
    if (Mother != nullptr)
        Mother->OnSignal(SIGNAL_FLYER_ENDS, reinterpret_cast<intptr_t>(this));
    DropTextBoxes();
}

void gScoreFlyer::DropTextBoxes()
{
    for (wTextBox* text : TextBoxes)
    {
        // The link is cut before the delete, so that a SIGNAL_ASSET_DESTROYED sent through it
        // cannot reach OnSignal, which would erase from TextBoxes while this loop walks it.
        text->Container = nullptr;
        delete text;
    }
    TextBoxes.clear();
}

// The flyer becomes as wide as its widest line and as high as all together, with each line
// centred. Lines of 60 by 20 and 40 by 10 give 60 by 30, the second at (10, 20).
void gScoreFlyer::Stack()
{
    int32_t width = 0;
    int32_t height = 0;
    for (wTextBox* text : TextBoxes)
    {
        text->FitToText();
        width = std::max(width, text->Width);
        height += text->Height;
    }
    int32_t top = 0;
    for (wTextBox* text : TextBoxes)
    {
        text->MoveTo((width - text->Width) / 2, top);
        top += text->Height;
    }
    SetBounds(X, Y, width, height);
}

// New text can change the size while X and Y stay, so Place must centre the flyer again. A line
// number past the end is ignored.
void gScoreFlyer::SetLineText(size_t theLine, const vpwString& theText)
{
    if (theLine >= TextBoxes.size())
        return;
    TextBoxes[theLine]->SetText(theText);
    Stack();
    Place();
}

// The time does not start here: Update advances it only once the move is over and no fade is
// playing.
void gScoreFlyer::SetLinger(int32_t theTicks)
{
    LingerFunction = new cTimerFunction(App, false, theTicks, -1);
}

void gScoreFlyer::SetEndSignal(cSignalListener* theListener, int32_t theSignal)
{
    mEndListener = theListener;
    mEndSignal = theSignal;
}

// Does nothing while the fade runs or after it has ended, so repeated calls cannot restart it.
void gScoreFlyer::StartFade()
{
    if (FadeFunction && !FadeFunction->IsPlaying() && !FadeFunction->IsAtEnd())
        FadeFunction->Play();
}

void gScoreFlyer::Place()
{
    if (mGame == nullptr)
        return;
    int32_t x = 0;
    int32_t y = 0;
    mGame->TrackPoint(WorldX, WorldY, x, y);
    // The track point is the flyer's centre: x = 300 with Width 60 puts the left edge at 270. An
    // unchanged place causes no move.
    if (x - Width / 2 != X || y - Height / 2 != Y)
        MoveTo(x - Width / 2, y - Height / 2);
}

void gScoreFlyer::Update()
{
    Widget::Update();
    if (mGame == nullptr || mGame->mPaused || IsBehindDialog())
        return;
    if (FadeFunction && FadeFunction->IsPlaying())
    {
        FadeFunction->Advance();
        // A ramp value of 0.2 gives alpha 51. It replaces the alpha that the line's own colour
        // had.
        const int32_t alpha = static_cast<int32_t>(Round(FadeFunction->Value() * 255.0));
        for (wTextBox* text : TextBoxes)
            text->ColorizeColor.mAlpha = std::clamp(alpha, 0, 255);
        MarkDirty();
        if (FadeFunction->IsAtEnd())
        {
            End();
            // End has handed the flyer over for removal, so nothing more may be moved or signalled
            // here.
            return;
        }
    }
    if (Mother != nullptr)
        Mother->OnSignal(SIGNAL_FLYER_MOVES, reinterpret_cast<intptr_t>(this));
    else if (MoveFunction && MoveFunction->IsPlaying())
    {
        MoveFunction->Advance();
        const double m = MoveFunction->Value();
        // Runs straight from start to end: from 10 to 30, a ramp value of 0.25 gives 15.
        WorldX = StartX + m * (EndX - StartX);
        WorldY = StartY + m * (EndY - StartY);
        if (MoveFunction->IsAtEnd())
            MoveFunction->Stop();
    }
    else if (!FadeFunction || !FadeFunction->IsPlaying())
    {
        if (LingerFunction && !LingerFunction->IsAtEnd())
        {
            LingerFunction->Play();
            LingerFunction->Advance();
        }
        else
            StartFade();
    }
    Place();
}

// Mother and mEndListener are cleared before anyone is called, so each is told of the end only
// once.
void gScoreFlyer::End()
{
    if (Mother != nullptr)
    {
        gLaserBolt* mother = Mother;
        Mother = nullptr;
        mother->OnSignal(SIGNAL_FLYER_ENDS, reinterpret_cast<intptr_t>(this));
    }
    cSignalListener* listener = mEndListener;
    mEndListener = nullptr;
    if (mGame != nullptr && mGame->mScreen != nullptr)
        mGame->mScreen->RemovePlayfieldObject(this);
    // The listener hears after the removal. The pointer still holds if the screen defers deleting
    // widgets, as gPlayfieldHost does, but the listener must not keep it.
    if (listener != nullptr && mEndSignal != 0)
        listener->OnSignal(mEndSignal, reinterpret_cast<intptr_t>(this));
}

void gScoreFlyer::Draw(Graphics* theGraphics)
{
    for (wTextBox* text : TextBoxes)
        text->DrawAsWidget(theGraphics);
}

int32_t gScoreFlyer::OnSignal(int32_t theSignal, intptr_t theData)
{
    if (theSignal == SIGNAL_ASSET_DESTROYED)
    {
        const cAsset* sender = reinterpret_cast<const cAsset*>(theData);
        // The sender is only compared, never read, as it is being destroyed. The cast makes both
        // sides cAsset addresses, which may differ from the wTextBox address.
        std::erase_if(TextBoxes,
                      [sender](wTextBox* theText) { return static_cast<cAsset*>(theText) == sender; });
    }
    else if (theSignal == SIGNAL_ASSET_MOVED || theSignal == SIGNAL_ASSET_CHANGED)
        MarkDirty();
    return 0;
}

// Saves or loads the flyer through the same calls. Loading drops the present lines first, so they
// are replaced and not added to. The end listener and its signal are not stored, so they have to
// be set again after loading.
void gScoreFlyer::Serialize(cArchive& theArchive)
{
    cContainer::Serialize(theArchive);
    const bool reading = theArchive.Reading();
    if (reading)
    {
        AssetId = ASSET_SCORE_FLYER;
        DropTextBoxes();
    }
    vpwXMLEntity* texts = theArchive.Child("TextBoxes");
    if (!reading)
        for (const wTextBox* text : TextBoxes)
            text->Save(texts, "TextBox");
    else if (texts != nullptr)
        for (vpwXMLEntity* saved = texts->FirstChild("TextBox"); saved != nullptr;
             saved = texts->NextChild(saved, "TextBox"))
            if (wTextBox* text = wTextBox::CreateTextBox(App, saved))
            {
                text->Container = this;
                TextBoxes.push_back(text);
            }
    std::unique_ptr<cResolver> mother = theArchive.Reference("MotherAssetId", Mother, ASSET_LASER_BOLT);
    theArchive.Value("StartX", StartX);
    theArchive.Value("StartY", StartY);
    theArchive.Value("EndX", EndX);
    theArchive.Value("EndY", EndY);
    theArchive.Value("WorldX", WorldX);
    theArchive.Value("WorldY", WorldY);
    theArchive.Function("MoveFunction", MoveFunction);
    theArchive.Function("LingerFunction", LingerFunction);
    theArchive.Function("FadeFunction", FadeFunction);
    if (!reading)
        return;
    // Loaded positions that are not finite become 0, and the rest are held within -1000 to 1000
    // before Place can use them.
    for (double* value : {&StartX, &StartY, &EndX, &EndY, &WorldX, &WorldY})
        *value = std::clamp(Finite(*value), -1000.0, 1000.0);
    // A flyer must be able to end: without its fade it fades as a new one would.
    if (!FadeFunction)
        FadeFunction = new cRampFunction(App, false, FADE_TICKS, cRampFunction::RAMP_DOWN);
    // The bolt may not be loaded yet, so the screen takes over the resolver and with it the open
    // reference.
    if (mother != nullptr && mGame != nullptr && mGame->mScreen != nullptr)
        mGame->mScreen->AddPendingReference(mother.release());
}

} // namespace Rada
