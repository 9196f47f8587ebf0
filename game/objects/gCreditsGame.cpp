/*
 * Plays one small level for each credit without the player. StartLevel sets two trains of one
 * colour at both ends; when they have joined, CheckMatches poofs them and calls ScorePoof, which
 * shows the role instead of a score, while SIGNAL_BALL_HIDDEN makes WriteName set the name. The
 * role's flyer ends with SIGNAL_FLYER_ENDS, and OnSignal then moves mCredit on and starts the next
 * level or tells the screen that the credits are over.
 */
#include "objects/gCreditsGame.h"

#include "app/GameApp.h"
#include "core/SignalIds.h"
#include "graphics/Font.h"
#include "objects/gBall.h"
#include "objects/gScoreFlyer.h"
#include "objects/gTrain.h"
#include "objects/wGameScreenInterface.h"
#include "objects/wTextBox.h"
#include "rules/gColorMask.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"

#include <cmath>

namespace Rada
{

namespace
{
constexpr int32_t FLOWERS_PER_TRAIN = 5;
constexpr int32_t LETTER_GAP = 2;
constexpr int32_t ROLE_LINGER_TICKS = 200;
} // namespace

gCreditsGame::gCreditsGame(GameApp* theApp, vpwXMLDocument* theLevels)
    : gGame(theApp, GAME_CREDITS, theLevels)
{
    vpwXMLEntity* xCredits = theApp->mStrings.Root()->FirstChild("Credits");
    VPW_ASSERT(xCredits);
    // Only pointers into the texts document are kept, so it has to outlive this game.
    for (vpwXMLEntity* xCredit = xCredits->FirstChild("credit"); xCredit != nullptr;
         xCredit = xCredits->NextChild(xCredit, "credit"))
        mCredits.push_back(xCredit);
    vpwXMLEntity* xCredit = mCredits.empty() ? nullptr : mCredits.front();
    VPW_ASSERT(xCredit);
}

gCreditsGame::~gCreditsGame()
{
    ClearName();
}

void gCreditsGame::ResetLevelCounters()
{
    gGame::ResetLevelCounters();
    mRandomType = RANDOM_NONE;
}

void gCreditsGame::StartLevel()
{
    ResetLevelCounters();
    ClearName();
    mStartNumberOfBalls = 2 * FLOWERS_PER_TRAIN;
    mMinimumPoofsForNextLevel = mStartNumberOfBalls;
    mTotalNumberOfPoofs = 0;
    // Both trains share one colour. Each alone already has five alike, but CheckMatches waits
    // until one train is left, so the ten flowers go together.
    const int32_t colour = RandomColour(false);
    for (int32_t side = 0; side < 2; ++side)
    {
        gTrain* train = NewTrain();
        for (int32_t i = 0; i < FLOWERS_PER_TRAIN; ++i)
            ShowBall(train->AddBall(gBall::BALL_NORMAL, colour, 0));
        if (side == 0)
            train->PlaceAtStart();
        else
            train->PlaceAtEnd();
    }
    ResetLevelState();
    mStuck = false;
}

void gCreditsGame::ClearName()
{
    // With a screen the letters are its playfield widgets and it removes them; without one the
    // application deletes them. The list is emptied in both cases.
    for (wTextBox* letter : mLetters)
    {
        if (mScreen != nullptr)
            mScreen->RemovePlayfieldWidget(letter);
        else
            mApp->SafeDeleteWidget(letter);
    }
    mLetters.clear();
}

void gCreditsGame::WriteName()
{
    // Letters already there mean that the name is written, so of several hidden flowers only the
    // first signal has an effect.
    if (!mLetters.empty() || mScreen == nullptr || mCredit >= mCredits.size())
        return;
    Font* font = mApp->GetFontResource("FONT_DEFAULT16");
    Font* shadow = mApp->GetFontResource("FONT_DEFAULT16_SHADOW");
    if (font == nullptr)
        return;
    const vpwString name = ElementValue(mCredits[mCredit], nullptr);
    const char* text = name.Text();
    std::vector<int32_t> advances;
    int32_t total = 0;
    for (int32_t i = 0; text[i] != '\0'; ++i)
    {
        // Kerning needs the letter before, and the first letter passes 0. The cast keeps bytes
        // above 127 from turning negative where char is signed.
        const uint8_t previous = i > 0 ? static_cast<uint8_t>(text[i - 1]) : 0;
        const int32_t advance = font->CharWidthKern(static_cast<uint8_t>(text[i]), previous) + LETTER_GAP;
        advances.push_back(advance);
        total += advance;
    }
    if (advances.empty())
        return;
    // Centred on distance 0: the first centre lies half the line (without the
    // outer half letters) behind it, each next one half of both advances on.
    double centre = -0.5 * (total - advances.front() * 0.5 - advances.back() * 0.5);
    const double unit = mTrack.Unit();
    // Advances of 10, 20 and 10 total 40: the first centre is -0.5 * (40 - 5 - 5) = -15, and the
    // next two are 0 and 15.
    for (size_t i = 0; i < advances.size(); ++i)
    {
        if (i > 0)
            centre += (advances[i - 1] + advances[i]) * 0.5;
        wTextBox* letter = new wTextBox(mApp, font, shadow);
        letter->SetText(vpwString(&text[i], 1));
        letter->FitToText();
        letter->Angle = TrackAngle(centre / unit);
        letter->BuildCache();
        int32_t x = 0;
        int32_t y = 0;
        TrackPoint(centre / unit, 0.0, x, y);
        letter->MoveTo(x - letter->Width / 2, y - letter->Height / 2);
        mScreen->AddPlayfieldWidget(letter);
        mLetters.push_back(letter);
    }
}

void gCreditsGame::ScorePoof(int32_t, int32_t, int32_t, double theCentre, bool)
{
    if (mScreen == nullptr || mCredit >= mCredits.size())
        return;
    vpwString role;
    mCredits[mCredit]->GetAttribute("function", role);
    std::vector<gScoreLineText> line = {
        {role, mApp->Config().mComboScoreColor, "FONT_DEFAULT12", "FONT_DEFAULT12_SHADOW"}};
    const double rise = 0.2 * RadiusInFlowers();
    gScoreFlyer* flyer = new gScoreFlyer(this, line, theCentre, 0.0, theCentre, rise);
    flyer->SetLinger(ROLE_LINGER_TICKS);
    flyer->SetEndSignal(this, SIGNAL_FLYER_ENDS);
    mScreen->AddOverlayObject(flyer);
}

int32_t gCreditsGame::OnSignal(int32_t theSignal, intptr_t theData)
{
    switch (theSignal)
    {
    case SIGNAL_BALL_HIDDEN:
        WriteName();
        return 0;
    case SIGNAL_FLYER_ENDS:
        // With three credits, the values 1 and 2 start another level and 3 ends the show; mCredit
        // then stays past the end, where WriteName and ScorePoof return early.
        ++mCredit;
        if (mCredit < mCredits.size())
        {
            StartLevel();
            return 0;
        }
        ClearName();
        if (auto* listener = dynamic_cast<cSignalListener*>(mScreen))
            listener->OnSignal(SIGNAL_BALL_HIDDEN, reinterpret_cast<intptr_t>(this));
        return 0;
    default:
        return gGame::OnSignal(theSignal, theData);
    }
}

} // namespace Rada
