#include "screens/win/layout/WinScreenNextButtonRightPoint.h"

#include "engine/scene/Node.h"

namespace veltrix::screens {

namespace {

// It reads null once its node is gone, so nothing of it outlasts a run.
Ref<Node> sRectTransform;

}  // namespace

Node* WinScreenNextButtonRightPoint::RectTransform() {
    return sRectTransform;
}

void WinScreenNextButtonRightPoint::OnEnable() {
    sRectTransform = GetNode();
}

void WinScreenNextButtonRightPoint::OnDisable() {
    if (sRectTransform.Get() == GetNode()) sRectTransform = nullptr;
}

}  // namespace veltrix::screens
