// The dim over the field while a match ends: a full-screen dim in the
// colour of the pop-ups' dims, laid just under the statistics pop-up and
// rising to that pop-up's own dim, so the one hands over to the other
// without a step. It shows only, and lets presses through.

#include "platform/core/Graphic.h"
#include "platform/core/RectTransform.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneParts.h"
#include "screens/GUiManager.h"
#include "screens/MatchEndFade.h"

namespace hs {

void BuildMatchEndFade(SceneBuilder& b) {
    const SceneObject& stats = *b.gui->statisticsPopUp;
    SceneObject& o = b.UiObject("matchEndFade", b.canvas);
    o.GetComponent<RectTransform>()->Stretch();
    o.GetComponent<RectTransform>()->bleed = true;  // to the window's edges, as the statistics' dim
    o.transform.SetSiblingIndex(stats.transform.GetSiblingIndex());  // just under the statistics
    auto& dim = o.AddComponent<UIImage>();
    dim.color = Palette::ScreenDim(0.0f);
    dim.raycastTarget = false;
    o.SetActive(false);
    auto& fade = b.systems->AddComponent<MatchEndFade>();
    fade.dim = &dim;
    if (const UIImage* statsDim = stats.GetComponent<UIImage>()) fade.dimAlpha = statsDim->color.a;
}

}  // namespace hs
