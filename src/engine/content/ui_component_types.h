#pragma once

namespace engine {

class ComponentTypes;

// Registers the engine's UI components, so a screen can be a template. Every field is optional and keeps the
// component's default when absent; enumerations are written by name; vectors are lists of numbers
// ([x, y], a colour [r, g, b, a]).
//
//   "RectTransform": anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta
//   "Image": sprite, color, raycastTarget, type ("Simple" | "Sliced" | "Filled"),
//            fillMethod ("Horizontal" | "Vertical" | "Radial90" | "Radial180" | "Radial360"), fillOrigin,
//            fillAmount, fillClockwise
//   "RawImage": texture (a texture's name, a render texture's included), color, raycastTarget
//   "Text": text, fontSize, color, raycastTarget, wrap, richText, enableAutoSizing, fontSizeMin, fontSizeMax,
//           alignment ("UpperLeft" ... "LowerRight", as TextAlignment), fontStyle ("Normal" | "Bold" |
//           "Italic")
//   "Button": interactable, pressedTint (the pressed colour is the normal one times it), disabledSaturation
//             (0 to 1: switched off, the button shows its colour that far from the grey of the same
//             luminance; without it a switched-off button keeps its colour) (the graphic on the same object,
//             added before, is its tint target, its colour the normal tint)
//   "Toggle": interactable, isOn (tint target as for Button)
//   "Slider": minValue, maxValue, value
//   "CanvasGroup": alpha, interactable, blocksRaycasts
//   "Canvas": sortingOrder, overrideSorting
//   "HorizontalLayoutGroup", "VerticalLayoutGroup": padding [left, right, top, bottom], childAlignment
//            (as TextAnchor), spacing, childControlWidth, childControlHeight, childForceExpandWidth,
//            childForceExpandHeight
//   "GridLayoutGroup": padding, childAlignment, cellSize, spacing, startCorner ("UpperLeft" | "UpperRight" |
//            "LowerLeft" | "LowerRight"), startAxis ("Horizontal" | "Vertical"), constraint ("Flexible" |
//            "FixedColumnCount" | "FixedRowCount"), constraintCount
//   "UIParticle": no fields
//   "ContentSizeFitter": horizontalFit, verticalFit ("Unconstrained" | "MinSize" | "PreferredSize")
//   "ScrollRect": content, viewport (paths of child names from the template's root), horizontal, vertical,
//                 inertia
//   "RectMask2D": no fields
void RegisterUIComponentTypes(ComponentTypes& types);

}  // namespace engine
