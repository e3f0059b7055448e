/*
 * Draws a side-view person facing +x from simple shapes, with nearly all measures given as shares
 * of the figure's height h. PersonFigure::Draw scales the height by the skin, resolves the colours
 * into a Look, and sets shoulder and head along the lean from the hip; Leg and Arm then chain
 * their joints from the pose's angles through Along. Nothing is sorted by depth: a later shape
 * covers an earlier one, so the order of calls in Draw is what puts the far limbs behind the body
 * and the near ones in front.
 */
#include "engine/anim/PersonFigure.h"

#include <cmath>

#include "engine/anim/SkeletonData.h"

namespace eng {
namespace {

// Segment lengths as shares of h. Thigh and shin add up to 0.41, so a hipHeight of 0.41 with both
// leg angles at 0 puts the foot exactly on y = 0.
constexpr float kThigh = 0.2f, kShin = 0.21f, kUpperArm = 0.15f, kForearm = 0.14f;
// Shoulder and neck are distances from the hip along the lean; kHead is the head's radius.
constexpr float kShoulder = 0.27f, kNeck = 0.31f, kHead = 0.105f;

// Alpha is left alone, so a shaded part fades with the rest of the figure.
Color Shade(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

// Angles are in radians from straight down, growing towards +x: 0 goes to {x, y - length}, and a
// quarter turn (pi/2) to {x + length, y}.
Vector2 Along(Vector2 from, float angle, float length) {
    return {from.x + std::sin(angle) * length, from.y - std::cos(angle) * length};
}

// The figure's colours with the tint's alpha already worked in. `data` may be null, and is
// borrowed for the length of the draw.
struct Look {
    Color jacket, trousers, skin, hair, hat, outline, boots;
    const SkeletonSkinData* data;
};

// The tint is the jacket's colour; other parts take the skin's own colour where it gives one.
Look LookOf(const SkeletonSkinData* skin, Color tint) {
    const Color jacket{tint.r, tint.g, tint.b, tint.a};
    Look look{};
    look.data = skin;
    look.jacket = jacket;
    // A negative red marks "no colour given": ColorOf hands it back for fewer than three parts,
    // and pick then takes the fallback.
    const Color none{-1, 0, 0, 0};
    auto pick = [&](const std::vector<float>* parts, Color fallback) {
        Color c = parts ? SkeletonData::ColorOf(*parts, none) : none;
        // A skin's colour is multiplied by the tint's alpha (0.5 under a tint of 0.5 gives 0.25);
        // the fallbacks below carry that alpha already and are returned as they are.
        return c.r < 0 ? fallback : Color{c.r, c.g, c.b, c.a * tint.a};
    };
    look.trousers = pick(skin ? &skin->trousers : nullptr, {0.2f, 0.25f, 0.38f, tint.a});
    look.skin = pick(skin ? &skin->skinTone : nullptr, {0.98f, 0.82f, 0.68f, tint.a});
    look.hair = pick(skin ? &skin->hair : nullptr, {0.35f, 0.22f, 0.14f, tint.a});
    look.hat = pick(skin ? &skin->hatColor : nullptr, Shade(jacket, 0.75f));
    look.outline = {0.13f, 0.17f, 0.25f, 0.9f * tint.a};
    look.boots = {0.18f, 0.18f, 0.22f, tint.a};
    return look;
}

// Every part is drawn on a slightly larger copy of itself in the outline colour.
class Outlined {
public:
    // Keeps a reference to the painter, which must outlive this object.
    Outlined(const FigurePainter& painter, float line, Color outline) : p_(painter), line_(line), outline_(outline) {}
    void Limb(Vector2 a, Vector2 b, float width, Color color) const {
        // The line is added on both sides of a limb, hence twice: at h = 1 a thigh of 0.085 gets
        // an outline 0.085 + 2 * 0.012 = 0.109 wide. An ellipse takes radii, so there it is added
        // once.
        p_.Limb(a, b, width + 2 * line_, outline_);
        p_.Limb(a, b, width, color);
    }
    void Ellipse(Vector2 c, Vector2 r, Color color) const {
        p_.Ellipse(c, {r.x + line_, r.y + line_}, outline_);
        p_.Ellipse(c, r, color);
    }
    const FigurePainter& painter() const { return p_; }

private:
    const FigurePainter& p_;
    float line_;
    Color outline_;
};

// Both angles are measured from the vertical, not the shin's from the thigh, so bending the thigh
// alone moves the shin without turning it. The boot comes last to cover the trouser's end, its toe
// towards +x.
void Leg(const Outlined& o, Vector2 hip, float thigh, float shin, float h, Color trousers, Color boots) {
    const Vector2 knee = Along(hip, thigh, kThigh * h);
    const Vector2 foot = Along(knee, shin, kShin * h);
    o.Limb(hip, knee, 0.085f * h, trousers);
    o.Limb(knee, foot, 0.075f * h, trousers);
    o.Limb(foot, {foot.x + 0.05f * h, foot.y - 0.005f * h}, 0.06f * h, boots);
}

// Chained like Leg, with each angle from the vertical. Returns the wrist so that Draw can put a
// pole or flag in the hand.
Vector2 Arm(const Outlined& o, Vector2 shoulder, float upper, float fore, float h, Color sleeve, Color hand) {
    const Vector2 elbow = Along(shoulder, upper, kUpperArm * h);
    const Vector2 wrist = Along(elbow, fore, kForearm * h);
    o.Limb(shoulder, elbow, 0.07f * h, sleeve);
    o.Limb(elbow, wrist, 0.062f * h, sleeve);
    o.Ellipse(wrist, {0.035f * h, 0.035f * h}, hand);
    return wrist;
}

// Sizes are in head radii, so a hat grows with the skin's headScale. Without skin data, or with a
// kind not listed here, the head stays bare.
void Hat(const Outlined& o, const Look& look, Vector2 head, float r) {
    const std::string& kind = look.data ? look.data->hat : std::string();
    const FigurePainter& p = o.painter();
    if (kind == "beanie" || kind == "bobble") {
        o.Ellipse({head.x, head.y + 0.45f * r}, {1.02f * r, 0.62f * r}, look.hat);
        // The brim is a plain bar in a darker shade, laid over the hat's lower part.
        p.Bar({head.x - r, head.y + 0.2f * r}, {head.x + r, head.y + 0.2f * r}, 0.3f * r, Shade(look.hat, 0.8f));
        if (kind == "bobble") o.Ellipse({head.x, head.y + 1.15f * r}, {0.3f * r, 0.3f * r}, Color::white());
    } else if (kind == "cap") {
        o.Ellipse({head.x, head.y + 0.45f * r}, {0.98f * r, 0.58f * r}, look.hat);
        o.Limb({head.x + 0.3f * r, head.y + 0.25f * r}, {head.x + 1.45f * r, head.y + 0.2f * r}, 0.22f * r, look.hat);
    } else if (kind == "headband") {
        p.Bar({head.x - 1.02f * r, head.y + 0.35f * r}, {head.x + 1.02f * r, head.y + 0.35f * r}, 0.32f * r, look.hat);
    } else if (kind == "earmuffs") {
        p.Bar({head.x - 0.2f * r, head.y + 1.0f * r}, {head.x - 0.2f * r, head.y}, 0.16f * r, look.hat);
        o.Ellipse({head.x - 0.2f * r, head.y}, {0.32f * r, 0.38f * r}, look.hat);
    } else if (kind == "helmet") {
        o.Ellipse({head.x - 0.05f * r, head.y + 0.3f * r}, {1.12f * r, 0.85f * r}, look.hat);
        p.Bar({head.x + 0.2f * r, head.y + 0.25f * r}, {head.x + 1.0f * r, head.y + 0.25f * r}, 0.35f * r,
              {0.55f, 0.8f, 0.95f, look.hat.a});
    } else if (kind == "ears") {
        o.Ellipse({head.x - 0.65f * r, head.y + 0.85f * r}, {0.32f * r, 0.32f * r}, look.hat);
        o.Ellipse({head.x + 0.55f * r, head.y + 0.9f * r}, {0.32f * r, 0.32f * r}, look.hat);
    }
}

// The hat goes last so that it covers the hair. The tilt moves the eye alone, by that share of the
// radius: 0.2 raises it from 0.1 r to 0.3 r above the centre.
void Head(const Outlined& o, const Look& look, Vector2 centre, float r, float tilt) {
    const FigurePainter& p = o.painter();
    o.Ellipse(centre, {r, r}, look.skin);
    // Hair over the back and top of the head; the face looks to +x.
    p.Ellipse({centre.x - 0.3f * r, centre.y + 0.35f * r}, {0.75f * r, 0.6f * r}, look.hair);
    const Vector2 eye{centre.x + 0.5f * r, centre.y + (0.1f + tilt) * r};
    p.Ellipse(eye, {0.13f * r, 0.16f * r}, look.outline);
    p.Ellipse({centre.x + 0.55f * r, centre.y - 0.35f * r}, {0.2f * r, 0.12f * r}, {0.95f, 0.55f, 0.5f, 0.7f * look.skin.a});
    Hat(o, look, centre, r);
}

void Skis(const Outlined& o, Vector2 foot, float h, const FigurePose& pose, float alpha) {
    const FigurePainter& p = o.painter();
    const Color ski{0.85f, 0.2f, 0.2f, alpha};
    // With a negative lean the tail rises and the tip drops by 0.05 h each, so the ski runs from
    // 0.03 h above the foot to 0.07 h below it instead of lying level.
    const float across = pose.lean < 0 ? 0.05f * h : 0;  // skidding: the skis turn across
    o.Limb({foot.x - 0.32f * h, foot.y - 0.02f * h + across}, {foot.x + 0.36f * h, foot.y - 0.02f * h - across},
           0.035f * h, ski);
    // The upturned tip, starting just inside the ski's front end so that the two join.
    p.Limb({foot.x + 0.33f * h, foot.y - 0.02f * h - across}, {foot.x + 0.4f * h, foot.y + 0.02f * h - across},
           0.03f * h, ski);
}

// Works out the front foot ahead of its leg, because skis and board are painted before it. The
// chain must stay the same as the one in Draw and Leg, or the gear parts from the boot.
Vector2 Foot(const FigurePose& pose, float h) {
    const Vector2 hip{pose.hipShift * h, pose.hipHeight * h};
    return Along(Along(hip, pose.frontThigh, kThigh * h), pose.frontShin, kShin * h);
}

void Pole(const FigurePainter& p, Vector2 hand, float h, Color metal) {
    p.Bar(hand, {hand.x - 0.12f * h, hand.y - 0.5f * h}, 0.015f * h, metal);
}

}  // namespace

void PersonFigure::Draw(const FigurePainter& painter, float height, const SkeletonSkinData* skin, Color tint,
                        const FigurePose& pose) {
    // A skin size of zero or less counts as unset and leaves the height unscaled.
    const float h = height * (skin && skin->size > 0 ? skin->size : 1.0f);
    const Look look = LookOf(skin, tint);
    const Outlined o(painter, 0.012f * h, look.outline);
    const Vector2 hip{pose.hipShift * h, pose.hipHeight * h};
    // Unit vector along the body: {0, 1} upright, tipping towards +x as the lean grows.
    const Vector2 up{std::sin(pose.lean), std::cos(pose.lean)};
    const Vector2 shoulder{hip.x + up.x * kShoulder * h, hip.y + up.y * kShoulder * h};
    const float r = kHead * h * (skin && skin->headScale > 0 ? skin->headScale : 1.0f);
    // Adding r keeps the chin at kNeck whatever the head's size: at headScale 2, r is 0.21 h and
    // the centre 0.52 h from the hip, with the chin still at 0.31 h.
    const Vector2 head{hip.x + up.x * (kNeck * h + r), hip.y + up.y * (kNeck * h + r)};
    const Color metal{0.55f, 0.6f, 0.68f, tint.a};

    // The ground shadow lies at the origin, not under the hip, so it stays put when the pose
    // shifts the body.
    painter.Ellipse({0, 0}, {0.28f * h, 0.05f * h}, {0.1f, 0.15f, 0.3f, 0.22f * tint.a});
    // The tube's body goes behind the rider; its front band is painted near the end, so the rider
    // sits inside it.
    if (pose.gear == FigureGear::Tube) {
        o.Ellipse({hip.x + 0.05f * h, hip.y - 0.02f * h}, {0.36f * h, 0.16f * h}, {0.2f, 0.55f, 0.9f, tint.a});
    }
    if (pose.gear == FigureGear::Skis) Skis(o, Foot(pose, h), h, pose, tint.a);
    if (pose.gear == FigureGear::Board) {
        // The board hangs 0.03 h below the front foot but follows it no higher than 0.02 h: a foot
        // at 0 gives -0.03 h, one at 0.1 h gives -0.01 h.
        const float y = std::min(Foot(pose, h).y, 0.02f * h) - 0.03f * h;
        o.Limb({-0.34f * h, y}, {0.34f * h, y}, 0.05f * h, {0.25f, 0.75f, 0.55f, tint.a});
    }

    // The far side first, a shade darker.
    const Vector2 backHand = Arm(o, shoulder, pose.backUpperArm, pose.backForearm, h, Shade(look.jacket, 0.8f),
                                 Shade(look.skin, 0.9f));
    if (pose.gear == FigureGear::Skis) Pole(painter, backHand, h, metal);
    Leg(o, hip, pose.backThigh, pose.backShin, h, Shade(look.trousers, 0.8f), look.boots);
    // A carried board comes after the far limbs and before the body, so it shows between them.
    if (pose.gear == FigureGear::BoardCarried)
        o.Limb({hip.x - 0.14f * h, hip.y - 0.25f * h}, {hip.x - 0.1f * h, hip.y + 0.35f * h}, 0.07f * h,
               {0.25f, 0.75f, 0.55f, tint.a});

    // Body: hips in the trousers' colour, then the jacket up to the shoulders, then the head.
    o.Limb(hip, {hip.x + up.x * 0.05f * h, hip.y + up.y * 0.05f * h}, 0.2f * h, look.trousers);
    o.Limb({hip.x + up.x * 0.06f * h, hip.y + up.y * 0.06f * h}, shoulder, 0.23f * h, look.jacket);
    // The collar runs from 0.25 h to 0.31 h along the body, closing the gap between the shoulder
    // and the chin at kNeck.
    painter.Bar({shoulder.x - up.x * 0.02f * h, shoulder.y - up.y * 0.02f * h},
                {shoulder.x + up.x * 0.04f * h, shoulder.y + up.y * 0.04f * h}, 0.17f * h, Shade(look.jacket, 0.75f));
    // The head precedes the near arm, so a raised hand passes in front of the face.
    Head(o, look, head, r, pose.headTilt);

    Leg(o, hip, pose.frontThigh, pose.frontShin, h, look.trousers, look.boots);
    const Vector2 frontHand = Arm(o, shoulder, pose.frontUpperArm, pose.frontForearm, h, look.jacket, look.skin);
    if (pose.gear == FigureGear::Skis) Pole(painter, frontHand, h, metal);
    if (pose.gear == FigureGear::Tube)
        painter.Bar({hip.x - 0.3f * h, hip.y - 0.1f * h}, {hip.x + 0.4f * h, hip.y - 0.1f * h}, 0.1f * h,
                    {0.15f, 0.45f, 0.8f, tint.a});
    if (pose.gear == FigureGear::Flag) {
        painter.Bar(frontHand, {frontHand.x, frontHand.y + 0.55f * h}, 0.02f * h, metal);
        const Vector2 top{frontHand.x, frontHand.y + 0.55f * h};
        // A pennant: two corners on the pole, 0.16 h apart, and the point 0.28 h out, halfway
        // between them in height.
        const Vector2 cloth[3] = {top, {top.x + 0.28f * h, top.y - 0.08f * h}, {top.x, top.y - 0.16f * h}};
        painter.Polygon(cloth, 3, look.hat);
    }
}

}  // namespace eng
