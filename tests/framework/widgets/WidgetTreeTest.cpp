// Widget tree: hit testing, mouse dispatch with capture, focus and modality,
// the update walk under removal, dirty propagation, layout, buttons and dialog
// dragging. The edit field's tests are in EditWidgetTest.cpp.
#include "framework/widgets/WidgetTreeKit.h"

namespace
{

using namespace Rada;
using namespace WidgetTreeKit;

// [SECTION] Hit testing

TEST_F(Tree, HitTestingHonoursOrderVisibilityInsetsAndDisabledBlockers)
{
    // Widgets added later lie in front. The two overlap from 50 to 99 in both directions; front
    // ends at 149, so x = 150 is the first column outside it.
    Probe back("back", &mLog, 0, 0, 100, 100);
    Probe front("front", &mLog, 50, 50, 100, 100);
    mManager.Add(&back);
    mManager.Add(&front);
    struct Case
    {
        const char* What;
        std::function<void()> Setup;
        int32_t X, Y;
        Widget* Expected;
    } cases[] = {
        {"front wins the overlap", [] {}, 60, 60, &front},
        {"back alone", [] {}, 10, 10, &back},
        {"outside", [] {}, 190, 190, nullptr},
        {"right edge is exclusive", [] {}, 150, 60, nullptr},
        {"invisible front lets through", [&] { front.Visible = false; }, 60, 60, &back},
        {"mouse-invisible front lets through", [&] { front.MouseVisible = false; }, 60, 60, &back},
        {"inset shrinks the hit area",
         [&] {
             // Moves the edge of the hit area from 50 to 70, so the point 60,60 falls through to
             // back.
             front.MouseInsets = {20, 20, 0, 0};
         },
         60, 60, &back},
        {"disabled front blocks everything behind", [&] { front.Disabled = true; }, 60, 60, nullptr},
        {"disabled front does not block outside itself", [&] { front.Disabled = true; }, 10, 10, &back},
    };
    for (const Case& c : cases)
    {
        // The setups change only front, so putting its four settings back makes the cases
        // independent of each other.
        front.Visible = front.MouseVisible = true;
        front.Disabled = false;
        front.MouseInsets = {};
        c.Setup();
        EXPECT_EQ(mManager.GetWidgetAt(c.X, c.Y), c.Expected) << c.What;
    }
}

TEST_F(Tree, ModalBaseHidesWhatLiesBehindButNotWhatLiesInFront)
{
    Probe screen("screen", &mLog, 0, 0, 800, 600);
    RecordingListener listener;
    Dialog dialog(nullptr, nullptr, 7, true, "h", "l", "f", Dialog::BUTTONS_YES_NO, &listener);
    mManager.Add(&screen);
    mManager.Add(&dialog);
    dialog.SetBounds(200, 200, 300, 200);
    // From here on only the dialog and what lies in front of it can be hit. The point 10,10 is on
    // the screen probe, yet nothing is found there.
    mManager.SetModalBase(&dialog);
    EXPECT_EQ(mManager.GetWidgetAt(10, 10), nullptr);
    EXPECT_EQ(mManager.GetWidgetAt(210, 210), &dialog);
    DialogButton* yes = dialog.YesButton();
    mManager.MouseDown(yes->X + 2, yes->Y + 2, 1);
    mManager.MouseUp(yes->X + 2, yes->Y + 2, 1);
    EXPECT_EQ(dialog.Result(), 1);
    // The Yes button reports 2000 plus the dialog's id, here 2000 + 7.
    EXPECT_TRUE(listener.Has("Clicked2007"));
    EXPECT_FALSE(mLog.Has("screen:Press10,10/0x1"));
    EXPECT_TRUE(screen.IsBehindDialog());
    // The buttons lie in front of their own dialog, so they can still be pressed while it is
    // modal.
    EXPECT_FALSE(yes->IsBehindDialog());
}

// What lies behind a dialog is remembered between questions, so every change
// to the list must be seen by the next question, also in the middle of an update.
TEST_F(Tree, BehindADialogFollowsEveryChangeOfTheList)
{
    Probe back("back", &mLog, 0, 0, 800, 600);
    Probe sprite("sprite", &mLog, 10, 10, 20, 20);
    Dialog dialog(nullptr, nullptr, 7, true, "h", "l", "f", Dialog::BUTTONS_YES_NO, nullptr);
    Dialog other(nullptr, nullptr, 8, true, "h", "l", "f", Dialog::BUTTONS_YES_NO, nullptr);
    mManager.Add(&back);
    mManager.Add(&sprite);
    // Each step changes the list the one before left. After "a dialog opens" the order from back
    // to front is back, sprite, dialog; moving the sprite to the front gives back, dialog, sprite,
    // so only back is still covered.
    struct Step
    {
        const char* What;
        std::function<void()> Change;
        bool Back;
        bool Sprite;
    } steps[] = {
        {"no dialog", [] {}, false, false},
        {"a dialog opens", [&] { mManager.Add(&dialog); }, true, true},
        {"the sprite comes to the front", [&] { mManager.MoveToFront(&sprite); }, true, false},
        {"the sprite goes behind the dialog", [&] { mManager.MoveBehind(&sprite, &dialog); }, true, true},
        {"the dialog goes behind the sprite", [&] { mManager.MoveBehind(&dialog, &sprite); }, true, false},
        {"the dialog closes", [&] { mManager.Remove(&dialog); }, false, false},
        {"another dialog opens in front", [&] { mManager.Add(&other); }, true, true},
        {"it comes in front of the back only", [&] { mManager.MoveInFront(&other, &back); }, true, false},
        {"the sprite leaves", [&] { mManager.Remove(&sprite); }, true, false},
    };
    // Asking after every step makes sure an answer is already remembered when the next change
    // comes. A change that failed to discard it would show up as the old answer.
    for (const Step& step : steps)
    {
        step.Change();
        EXPECT_EQ(back.IsBehindDialog(), step.Back) << step.What;
        EXPECT_EQ(sprite.IsBehindDialog(), step.Sprite) << step.What;
    }

    // A dialog opened by a widget's update covers the widgets updated after it at once.
    mManager.Remove(&other);
    // The list is now back, sprite, so back updates first and its callback can change the list
    // before the sprite's turn.
    mManager.Add(&sprite);
    bool spriteCovered = false;
    back.mOnUpdate = [&] { mManager.Add(&dialog); };
    sprite.mOnUpdate = [&] { spriteCovered = sprite.IsBehindDialog(); };
    mManager.Update();
    EXPECT_TRUE(spriteCovered);
    // The frontmost dialog doesn't count as lying behind itself.
    EXPECT_FALSE(dialog.IsBehindDialog());
    // The opposite direction: the dialog goes away in back's update, and the sprite's callback
    // must write false in the same tick.
    back.mOnUpdate = [&] { mManager.Remove(&dialog); };
    mManager.Update();
    EXPECT_FALSE(spriteCovered);
}

// [SECTION] Mouse dispatch and capture

TEST_F(Tree, PressDragReleaseGoesToTheCaptureWidget)
{
    Probe a("a", &mLog, 0, 0, 100, 100);
    Probe b("b", &mLog, 100, 0, 100, 100);
    mManager.Add(&a);
    mManager.Add(&b);
    mManager.MouseMove(10, 10);
    // A negative code means the right button and its size is the click count, so -2 is logged as
    // "1x2".
    mManager.MouseDown(10, 10, -2);
    // The point is over b, but a holds the capture and gets the drag. b sees its Enter only after
    // the release has ended the capture.
    mManager.MouseDrag(150, 20);
    mManager.MouseUp(150, 20, -2);
    const std::vector<std::string> expected = {"a:Enter", "a:Press10,10/1x2", "a:Drag150,20",
                                               "a:Leave", "a:Release1",       "b:Enter"};
    std::vector<std::string> mouse;
    for (const std::string& e : mLog.Events)
        if (e.find("Draw") == std::string::npos && e.find("Update") == std::string::npos)
            mouse.push_back(e);
    EXPECT_EQ(mouse, expected);
    EXPECT_EQ(mManager.CaptureWidget(), nullptr);
    EXPECT_EQ(mManager.OverWidget(), &b);
}

TEST_F(Tree, CaptureEndsOnlyWhenItsLastButtonIsReleased)
{
    Probe a("a", &mLog, 0, 0, 100, 100);
    mManager.Add(&a);
    struct Step
    {
        bool Down;
        int32_t Code;
        // One bit per button: code 1 sets 1, code -1 sets 2 and code 3 sets 4. All three down make
        // 7; releasing them in the order 1, 3, -1 leaves 6, 2 and 0, and only at 0 does the
        // capture end.
        int32_t CaptureButtons;
    } steps[] = {{true, 1, 1}, {true, -1, 3}, {true, 3, 7}, {false, 1, 6}, {false, 3, 2}, {false, -1, 0}};
    for (const Step& s : steps)
    {
        if (s.Down)
            mManager.MouseDown(5, 5, s.Code);
        else
            mManager.MouseUp(5, 5, s.Code);
        EXPECT_EQ(mManager.CaptureButtons(), s.CaptureButtons) << s.Code;
        EXPECT_EQ(mManager.CaptureWidget(), s.CaptureButtons ? &a : nullptr);
    }
}

TEST_F(Tree, ButtonClickOnlyWhenReleasedOverIt)
{
    RecordingListener listener;
    ButtonWidget button(5, &listener);
    button.SetBounds(10, 10, 50, 20);
    mManager.Add(&button);
    struct Case
    {
        const char* What;
        // The button spans x from 10 to 59, so 20 is still on it and 200 is well outside.
        int32_t ReleaseX;
        bool Clicked;
        bool LeaveSent;
    } cases[] = {{"released on it", 20, true, false}, {"dragged off and released", 200, false, true}};
    for (const Case& c : cases)
    {
        // Without this the second case would find the click of the first.
        listener.Events.clear();
        mManager.MouseMove(20, 15);
        mManager.MouseDown(20, 15, 1);
        mManager.MouseDrag(c.ReleaseX, 15);
        mManager.MouseUp(c.ReleaseX, 15, 1);
        EXPECT_EQ(listener.Has("Clicked5"), c.Clicked) << c.What;
        EXPECT_EQ(listener.Has("Leave5"), c.LeaveSent) << c.What;
        EXPECT_TRUE(listener.Has("Pressed5")) << c.What;
        // The button comes up after either release, whether or not it counted as a click.
        EXPECT_FALSE(button.IsDown);
    }
}

TEST_F(Tree, DisabledButtonOverEnabledOneSwallowsTheClick)
{
    RecordingListener listener;
    // Both report to the same listener, so an empty event list proves that neither reacted. The
    // point 60,60 used below lies in both rectangles.
    ButtonWidget under(1, &listener), over(2, &listener);
    under.SetBounds(0, 0, 100, 100);
    over.SetBounds(50, 50, 100, 100);
    mManager.Add(&under);
    mManager.Add(&over);
    over.SetDisabled(true);
    mManager.MouseDown(60, 60, 1);
    mManager.MouseUp(60, 60, 1);
    EXPECT_TRUE(listener.Events.empty());
}

TEST_F(Tree, HeldButtonReportsEveryTickWhileOver)
{
    RecordingListener listener;
    ButtonWidget button(9, &listener);
    button.SetBounds(0, 0, 10, 10);
    mManager.Add(&button);
    mManager.MouseDown(5, 5, 1);
    mManager.Update();
    mManager.Update();
    // Leaves the 10 by 10 button with the mouse still down. The third update must therefore add no
    // report, which makes two in all.
    mManager.MouseDrag(50, 50);
    mManager.Update();
    int held = 0;
    for (const std::string& e : listener.Events)
        held += e == "Held9";
    EXPECT_EQ(held, 2);
}

// [SECTION] Keyboard and focus

TEST_F(Tree, FocusFollowsPressesTabAndApplicationFocus)
{
    Probe a("a", &mLog, 0, 0, 10, 10), b("b", &mLog, 20, 0, 10, 10), stranger("s", &mLog, 0, 0, 1, 1);
    a.mFocusable = b.mFocusable = true;
    // Tab follows these links and not the order of the list: a leads to b, and b leads back to a.
    a.TabNext = &b;
    b.TabPrev = &a;
    mManager.Add(&a);
    mManager.Add(&b);
    // The steps run on from one another; "shift+tab moves back" needs the focus on b that the tab
    // step left there.
    struct Step
    {
        const char* What;
        std::function<void()> Act;
        Widget* Focus;
    } steps[] = {
        {"press takes focus",
         [&]
         {
             mManager.MouseDown(5, 5, 1);
             mManager.MouseUp(5, 5, 1);
         },
         &a},
        {"tab moves on",
         [&]
         {
             mManager.KeyDown(KEY_TAB);
             mManager.KeyUp(KEY_TAB);
         },
         &b},
        {"shift+tab moves back",
         [&]
         {
             mManager.KeyDown(KEY_SHIFT);
             mManager.KeyDown(KEY_TAB);
             mManager.KeyUp(KEY_TAB);
             mManager.KeyUp(KEY_SHIFT);
         },
         &a},
        {"a widget not in the list leaves no focus", [&] { mManager.SetKeyFocus(&stranger); }, nullptr},
        {"removal forgets the focus",
         [&]
         {
             // The step before left no focus, so b must get it first for its removal to have
             // something to forget.
             mManager.SetKeyFocus(&b);
             mManager.Remove(&b);
         },
         nullptr},
    };
    for (const Step& s : steps)
    {
        s.Act();
        EXPECT_EQ(mManager.FocusWidget(), s.Focus) << s.What;
    }
    EXPECT_TRUE(mLog.Has("a:Blur"));
    // The stranger is turned down without ever being told that it had the focus.
    EXPECT_FALSE(mLog.Has("s:Focus"));
}

TEST_F(Tree, LosingApplicationFocusReleasesHeldKeysAndCtrlTabGoesToTheHost)
{
    Probe a("a", &mLog, 0, 0, 10, 10);
    a.mFocusable = true;
    mManager.Add(&a);
    mManager.SetKeyFocus(&a);
    // Ctrl, Tab and Q are pressed and never released by the test, so the releases checked below
    // come from FocusLost itself.
    mManager.KeyDown(KEY_CONTROL);
    mManager.KeyDown(KEY_TAB);
    mManager.KeyChar('\t');
    mManager.KeyDown('Q');
    mManager.FocusLost();
    // With Ctrl held, the tab character goes to the host and not to the focused widget.
    EXPECT_EQ(mHost.mHostChars, "\t");
    EXPECT_FALSE(mLog.Has("a:Char\t"));
    // Entries carry the key code: 81 is 'Q', 17 is Ctrl and 9 is Tab.
    EXPECT_TRUE(mLog.Has("a:Up81"));
    EXPECT_TRUE(mLog.Has("a:Up17"));
    EXPECT_FALSE(mLog.Has("a:Up9")); // Tab released while Ctrl held is swallowed
    EXPECT_TRUE(mLog.Has("a:Blur"));
    EXPECT_FALSE(mManager.IsKeyDown('Q'));
    // SetKeyFocus has already logged a "a:Focus". Clearing the log makes the check below see only
    // the one from FocusGained.
    mLog.Events.clear();
    mManager.FocusGained();
    EXPECT_TRUE(mLog.Has("a:Focus"));
}

TEST_F(Tree, ModalBaseTakesAwayOverCaptureAndFocusBehindIt)
{
    Probe a("a", &mLog, 0, 0, 100, 100), modal("m", &mLog, 200, 200, 50, 50);
    a.mFocusable = true;
    mManager.Add(&a);
    mManager.Add(&modal);
    mManager.MouseDown(5, 5, 1);
    // Stops the test if the press took no capture, since the null check after SetModalBase would
    // then pass without proving anything.
    ASSERT_EQ(mManager.CaptureWidget(), &a);
    mManager.SetModalBase(&modal);
    EXPECT_EQ(mManager.OverWidget(), nullptr);
    EXPECT_EQ(mManager.CaptureWidget(), nullptr);
    EXPECT_EQ(mManager.FocusWidget(), nullptr);
    EXPECT_TRUE(mLog.Has("a:Leave"));
    // The mouse button is still down. The manager sends the release itself, so that a isn't left
    // believing it is pressed.
    EXPECT_TRUE(mLog.Has("a:Release0"));
    EXPECT_TRUE(mLog.Has("a:Blur"));
}

// [SECTION] Update walk

TEST_F(Tree, UpdateWalkSurvivesRemovalsDuringIt)
{
    // When w2 removes w0, the widgets behind it in the list move down one place, and w3 must still
    // get its turn. When w1 removes w2, the walk must go on to w3 without calling w2.
    struct Case
    {
        const char* What;
        int Remover; // index of the widget whose Update removes
        int Removed;
        std::vector<std::string> Expected;
    } cases[] = {
        {"removes itself", 1, 1, {"w0:Update", "w1:Update", "w2:Update", "w3:Update"}},
        {"removes the next one", 1, 2, {"w0:Update", "w1:Update", "w3:Update"}},
        {"removes an earlier one", 2, 0, {"w0:Update", "w1:Update", "w2:Update", "w3:Update"}},
    };
    for (const Case& c : cases)
    {
        Log log;
        // A manager and a log of its own for each case, because every case leaves its list one
        // widget shorter.
        WidgetManager manager(&mHost);
        // Holds pointers so that the probes keep their addresses, which the manager stores, while
        // the vector grows.
        std::vector<std::unique_ptr<Probe>> probes;
        for (int i = 0; i < 4; ++i)
        {
            probes.push_back(std::make_unique<Probe>(("w" + std::to_string(i)).c_str(), &log, 0, 0, 1, 1));
            manager.Add(probes.back().get());
        }
        Widget* victim = probes[static_cast<size_t>(c.Removed)].get();
        // Captures by reference, which works because manager and victim live until the end of this
        // pass, and the callback runs only inside the Update below.
        probes[static_cast<size_t>(c.Remover)]->mOnUpdate = [&] { manager.Remove(victim); };
        manager.Update();
        EXPECT_EQ(log.Events, c.Expected) << c.What;
    }
}

TEST_F(Tree, EachWidgetUpdatesOncePerTick)
{
    Probe a("a", &mLog, 0, 0, 1, 1), b("b", &mLog, 0, 0, 1, 1);
    mManager.Add(&a);
    mManager.Add(&b);
    // a moves itself to the front during its update: it must not run twice.
    a.mOnUpdate = [&] { mManager.MoveToFront(&a); };
    // In the first tick the list turns from a, b into b, a, which puts a in front of the walk
    // again after it has already run. In later ticks a is at the front anyway. b must not be
    // skipped when it moves down.
    for (int tick = 0; tick < 3; ++tick)
        mManager.Update();
    int aCount = 0, bCount = 0;
    for (const std::string& e : mLog.Events)
    {
        aCount += e == "a:Update";
        bCount += e == "b:Update";
    }
    EXPECT_EQ(aCount, 3);
    EXPECT_EQ(bCount, 3);
}

// [SECTION] Dirty marking and drawing

TEST_F(Tree, DirtinessSpreadsToOverlappingWidgetsInFrontAndBehind)
{
    Probe back("back", &mLog, 0, 0, 800, 600), mid("mid", &mLog, 100, 100, 100, 100),
        front("front", &mLog, 150, 150, 100, 100), far("far", &mLog, 600, 0, 10, 10);
    for (Probe* p : {&back, &mid, &front, &far})
        mManager.Add(p);
    // Uses up the dirtiness the widgets start with, so the first case really finds nothing to
    // draw.
    mManager.Draw(nullptr);
    struct Case
    {
        const char* What;
        std::function<void()> Act;
        // The exact list in drawing order, from back to front. A widget redrawn needlessly fails
        // the case just as a missing one does.
        std::vector<std::string> Drawn;
    } cases[] = {
        {"nothing changed", [] {}, {}},
        {"mid dirty redraws front over it", [&] { mid.MarkDirty(); }, {"mid:Draw", "front:Draw"}},
        // back is redrawn only where front was, with mid over it; front is
        // opaque and covers its new place alone; far, elsewhere on back, stays.
        {"moving front redraws what it uncovered",
         [&] { front.MoveTo(300, 300); },
         {"back:Draw", "mid:Draw", "front:Draw"}},
        {"far is independent", [&] { far.MarkDirty(); }, {"far:Draw"}},
    };
    // The cases share the widgets: each Draw cleans up for the next case, and front stays at
    // 300,300 once it has moved.
    for (const Case& c : cases)
    {
        mLog.Events.clear();
        c.Act();
        mManager.Draw(nullptr);
        EXPECT_EQ(mLog.Events, c.Drawn) << c.What;
    }
}

TEST_F(Tree, OpaqueWidgetStopsDirtinessGoingFurtherBack)
{
    Probe bottom("bottom", &mLog, 0, 0, 800, 600), cover("cover", &mLog, 0, 0, 400, 400),
        top("top", &mLog, 10, 10, 20, 20);
    // What lies under a widget with alpha shows through and must be redrawn before it.
    top.HasAlpha = true;
    for (Probe* p : {&bottom, &cover, &top})
        mManager.Add(p);
    mManager.Draw(nullptr);
    mLog.Events.clear();
    // Spreads backwards as far as the first opaque widget. cover contains all of top, so bottom
    // stays as it is.
    top.MarkAllDirty();
    mManager.Draw(nullptr);
    EXPECT_EQ(mLog.Events, (std::vector<std::string>{"cover:Draw", "top:Draw"}));
    // Now cover shows what is behind it too, so the same call must reach bottom.
    cover.HasAlpha = true;
    mLog.Events.clear();
    top.MarkAllDirty();
    mManager.Draw(nullptr);
    EXPECT_EQ(mLog.Events, (std::vector<std::string>{"bottom:Draw", "cover:Draw", "top:Draw"}));
}

class Filler : public Widget
{
public:
    explicit Filler(uint32_t theColor) : mColor(Color::FromArgb(theColor)) {}
    // Fills far beyond its own rectangle, in its own coordinates.
    void Draw(Graphics* g) override
    {
        // The large area goes first, otherwise it would paint over the blue pixel that marks where
        // the widget's origin landed.
        g->SetColor(mColor);
        g->FillRect(-100, -100, 400, 400);
        g->SetColor(Color(0, 0, 255));
        g->FillRect(0, 0, 1, 1);
    }
    Color mColor;
};

TEST_F(Tree, EachWidgetDrawsTranslatedAndClippedToItself)
{
    MemoryImage screen(20, 20);
    screen.Fill(0xFF000000u);
    Filler clipped(0xFFFF0000u), unclipped(0xFF00FF00u);
    clipped.SetBounds(2, 3, 4, 5);
    // Filling starts at -100 from 10,10 and runs 400 pixels, that is from -90 to 309, which covers
    // the whole 20 by 20 image once clipping is off.
    unclipped.SetBounds(10, 10, 2, 2);
    unclipped.Clip = false;
    // Added first and so drawn first. In the other order the green would cover the red rectangle.
    mManager.Add(&unclipped);
    mManager.Add(&clipped);
    Graphics graphics(&screen);
    EXPECT_TRUE(mManager.Draw(&graphics));
    // Green covers everything (unclipped), red only the clipped widget's
    // rectangle, and each widget's origin pixel is blue.
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 20; ++x)
        {
            uint32_t expected = 0xFF00FF00u;
            if (x >= 2 && x < 6 && y >= 3 && y < 8)
                expected = 0xFFFF0000u;
            // Tested last because the pixel at 2,3 is also inside the red rectangle and blue has
            // to win.
            if ((x == 2 && y == 3) || (x == 10 && y == 10))
                expected = 0xFF0000FFu;
            ASSERT_EQ(screen.GetPixel(x, y), expected) << x << "," << y;
        }
    EXPECT_FALSE(mManager.Draw(&graphics)); // nothing dirty any more
}

// [SECTION] Layout

TEST_F(Tree, LayoutFlagsApplyInIncreasingOrder)
{
    // Spans x from 100 to 300 and y from 50 to 130; the expected values below are counted from
    // these edges.
    Probe other("o", &mLog, 100, 50, 200, 80);
    struct Case
    {
        int32_t Flags, Dx, Dy, Dw, Dh;
        // The size has to be set before the position: "left of" with width 40 and offset -2 gives
        // 100 - 40 - 2 = 58, and "above" with height 20 and offset -4 gives 50 - 20 - 4 = 26.
        // Growing to the right from x = 10 gives a width of 300 - 10 = 290.
        Rect Expected;
    } cases[] = {
        {LAY_SameWidth | LAY_SameHeight, 0, 0, 10, -10, {0, 0, 210, 70}},
        {LAY_SetWidth | LAY_SetHeight | LAY_Below | LAY_SameLeft, 5, 3, 40, 20, {105, 133, 40, 20}},
        {LAY_SetWidth | LAY_SetHeight | LAY_Above | LAY_Left, -2, -4, 40, 20, {58, 26, 40, 20}},
        {LAY_SetWidth | LAY_SetHeight | LAY_HCenter | LAY_VCenter, 0, 0, 40, 20, {180, 80, 40, 20}},
        {LAY_SetLeft | LAY_SetTop | LAY_GrowToRight | LAY_GrowToBottom, 10, 20, 0, 0, {10, 20, 290, 110}},
        {LAY_SetWidth | LAY_SetHeight | LAY_SameRight | LAY_SameBottom, 0, 0, 30, 30, {270, 100, 30, 30}},
    };
    for (const Case& c : cases)
    {
        // Starts each case at zero, so a field the flags don't touch stays 0, as x and y do in the
        // first case.
        Probe w("w", &mLog, 0, 0, 0, 0);
        w.Layout(c.Flags, &other, c.Dx, c.Dy, c.Dw, c.Dh);
        EXPECT_EQ(w.GetRect(), c.Expected) << std::hex << c.Flags;
    }
}

// [SECTION] Dialog

TEST_F(Tree, DialogDragIsKeptNearTheScreen)
{
    Dialog dialog(nullptr, nullptr, 1, false, "", "", "", Dialog::BUTTONS_NONE, nullptr);
    mManager.Add(&dialog);
    dialog.SetBounds(100, 100, 200, 100);
    struct Case
    {
        const char* What;
        // Where the mouse goes. The dialog is grabbed 10 pixels inside its corner, so 150,160 puts
        // it at 140,150. At the bottom, y = 508 plus the height of 100 is 608, which is 8 below a
        // screen 600 high.
        int32_t ToX, ToY;
        int32_t X, Y;
    } cases[] = {
        {"free move", 150, 160, 140, 150},
        {"left edge stops at -8", -500, 110, -8, 100},
        {"bottom edge stops 8 below the screen", 110, 5000, 100, 508},
    };
    for (const Case& c : cases)
    {
        // Back to the start, so the grab point 110,110 hits the dialog again.
        dialog.MoveTo(100, 100);
        mManager.MouseDown(110, 110, 1);
        // The press alone changes the cursor, and the release must change it back.
        EXPECT_EQ(mHost.mCursor, CURSOR_DRAGGING);
        mManager.MouseDrag(c.ToX, c.ToY);
        mManager.MouseUp(c.ToX, c.ToY, 1);
        EXPECT_EQ(dialog.X, c.X) << c.What;
        EXPECT_EQ(dialog.Y, c.Y) << c.What;
        EXPECT_EQ(mHost.mCursor, CURSOR_POINTER);
    }
}

TEST_F(Tree, DialogButtonsFollowTheDialogAndShareItsWidth)
{
    RecordingListener app;
    // The dialog below has no listener of its own, so its clicks arrive here through the host.
    mHost.mListener = &app;
    Probe screen("s", &mLog, 0, 0, 800, 600);
    mManager.Add(&screen);
    Dialog two(nullptr, nullptr, 4, true, "", "", "", Dialog::BUTTONS_OK_CANCEL, nullptr);
    two.SetBounds(0, 0, 300, 200);
    mManager.Add(&two);
    // Puts the screen probe over the dialog and its buttons. The next call must then bring all
    // three back to the front, with the buttons still above the dialog.
    mManager.MoveToFront(&screen);
    mManager.MoveToFront(&two);
    const auto& w = mManager.Widgets();
    // An assertion and not an expectation, because the lines below index up to w[3].
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[1], &two);
    EXPECT_EQ(w[2], two.YesButton());
    EXPECT_EQ(w[3], two.NoButton());
    // Margins of 24 and a gap of 8 leave (300 - 48 - 8) / 2 = 122 for each button. The second
    // starts at 24 + 122 + 8 = 154, and both end 24 above the bottom edge.
    EXPECT_EQ(two.YesButton()->GetRect(), (Rect{24, 144, 122, 32}));
    EXPECT_EQ(two.NoButton()->GetRect(), (Rect{154, 144, 122, 32}));
    // Inside the No button, which reports 3000 plus the dialog's id and gives the result 0.
    mManager.MouseDown(160, 150, 1);
    mManager.MouseUp(160, 150, 1);
    EXPECT_EQ(two.Result(), 0);
    EXPECT_TRUE(app.Has("Clicked3004"));
    mManager.Remove(&two);
    // Removing the dialog takes its two buttons out of the list as well, leaving only the screen
    // probe.
    EXPECT_EQ(mManager.Widgets().size(), 1u);
}

} // namespace
