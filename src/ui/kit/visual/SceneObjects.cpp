/*
 * At quit, the kept node's callback walks the scene roots and disables the canvases and labels
 * found under each.
 */
#include "ui/kit/visual/SceneObjects.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Label.h"

namespace veltrix::kit {

void RichQuitGuard::Install() {
    Node::CreateKept<RichQuitGuard>("RichQuitGuard");
}

void RichQuitGuard::OnApplicationQuit() {
    for (const Node* root : Scenes::Roots()) {
        // Passing true takes in inactive nodes as well.
        for (Canvas* canvas : root->GetComponentsInChildren<Canvas>(true)) canvas->SetEnabled(false);
        for (Label* label : root->GetComponentsInChildren<Label>(true)) label->SetEnabled(false);
    }
}

}  // namespace veltrix::kit
