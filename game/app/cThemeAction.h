// cThemeAction: swaps the loaded theme (summer, winter, bonus) while the
// screen is faded out. Its first update removes the current screen, unloads
// the old theme's resource groups and shows the new theme's loader picture
// and message; a thread of its own loads the new theme's groups resource by
// resource while the loader shows the progress; when all are loaded the
// configuration of the new theme is read and the action is done.
//
// Rules: the thread only loads resources and advances mLoaded; the main
// thread reads the count and touches widgets, configuration and
// mLoadedTheme only after the count reached the total. Deleting the action
// stops the thread (by its flag) and waits for it, so it never outlives the
// queue or the resources.
#pragma once

#include "core/cAction.h"
#include "vpwString.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace Rada
{

class cLoaderWidget;

class cThemeAction : public cAction
{
public:
    cThemeAction(GameApp* theApp, int32_t theTheme);
    ~cThemeAction() override;

    bool IsDone() override { return mState == 2 && !mLoading; }
    void Update(tList<cAction>* theQueue) override;

    int32_t mState = 0;
    int32_t mNewTheme;
    int32_t mTotal = 0;
    std::atomic<int32_t> mLoaded{0};
    double mProgress = 0.0;
    std::atomic<bool> mLoading{false};

private:
    void Begin();
    void LoadOnThread(std::vector<std::string> theGroups);

    cLoaderWidget* mLoader = nullptr;
    std::thread mThread;
    std::atomic<bool> mStop{false};
    // Written by the thread before mLoaded reaches the total, read after.
    vpwString mFailure;
};

} // namespace Rada
