/*
 * Stores the one installed views source and forwards to it, or reports an empty view set without
 * one.
 */
#include "media/draw/EffectViews.h"

namespace {

EffectViewsSource viewsSource = nullptr;

} // namespace

void setEffectViews(EffectViewsSource source)
{
	viewsSource = source;
}

EffectViews effectViews()
{
	if (viewsSource == nullptr)
		return EffectViews{0, 0, 0, nullptr, nullptr, nullptr};
	return viewsSource();
}
