/*
 * Keeps one frame budget for the whole program and compares twice the elapsed time with it, so a
 * budget of 50 is spent after 25 ms.
 */
#include "menus/frontend/loader_budget.h"

#include "engine/platform/window.h"

namespace {
int32_t g_loaderFrameBudgetMs = 0;
}  // namespace

void SetLoaderFrameBudgetMs(int32_t ms) { g_loaderFrameBudgetMs = ms > 0 ? ms : 0; }

int32_t LoaderFrameBudgetMs() { return timeIsTestClock() ? 0 : g_loaderFrameBudgetMs; }

LoaderStopwatch::LoaderStopwatch() : startMs_(timeNow()) {}

bool LoaderStopwatch::Spent(int32_t budgetMs) const {
    return budgetMs <= 0 || 2.0f * (timeNow() - startMs_) >= static_cast<float>(budgetMs);
}
