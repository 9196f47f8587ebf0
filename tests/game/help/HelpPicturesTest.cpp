// Pictures of every help page (with its live board a few seconds in, without
// and with symbols on flowers), drawn
// with the generated art, to be looked at (the other dialogs' pictures are
// made by the dialogs' tests): set TOMOMA_DIALOG_PICTURES to a folder and run
//     game_help_tests --gtest_filter='HelpPictures.*'
// Without the variable (or without the generated art) the test is skipped.
// Each picture is checked to show the dialog over the plain background.
#include "dialogs/wHelpDialog.h"
#include "support/PictureApp.h"

#include <gtest/gtest.h>

#include <string>

using namespace Rada;
using GameTest::PictureApp;

namespace
{

TEST(HelpPictures, EveryHelpPage)
{
    const std::string folder = GameTest::PictureFolder();
    if (folder.empty())
        GTEST_SKIP() << "set TOMOMA_DIALOG_PICTURES and build the generated art";
    // Also with symbols on flowers, as a player who chose them sees the boards.
    for (bool symbols : {false, true})
    {
        PictureApp app;
        app.mFlowerSymbols = symbols;
        auto* dialog = new wHelpDialog(&app, "general", 1, 0, nullptr);
        app.ShowDialog(dialog);
        for (int32_t i = 0; i < 1000 && !dialog->AppearanceFinished(); ++i)
            app.mWidgetManager->Update();
        for (int32_t number = 1; number <= dialog->PageCount(); ++number)
        {
            dialog->ShowPage(number);
            // Far enough into the demonstration that the flowers have arrived and the cursor works.
            for (int32_t i = 0; i < 450; ++i)
            {
                app.mWidgetManager->Update();
                app.ProcessDeferredDeletions();
            }
            GameTest::Snap(app, dialog,
                           folder + "/help-page" + std::to_string(number) + (symbols ? "-symbols" : "") +
                               ".png");
        }
    }
}

} // namespace
