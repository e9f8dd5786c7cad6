/*
 * Keeps only local values and works out world ones by walking up the parent chain on each request,
 * so a parent's move shows in its children at once, without a write to them. World setters convert
 * into the parent's space and end in the local setters, which raise this transform's version and
 * the shared write count. Reparenting edits the child list of a parent or the root list of a
 * scene, whichever holds the object, and then lets World settle the scene and active state of the
 * subtree.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

void Transform::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    ++version_;
    ++writeCount_;
}
// Normalised on the way in, so that many small Rotate calls don't add up to a quaternion that has
// drifted from unit length.
void Transform::SetLocalRotation(const Quat& q) {
    localRotation_ = q.Normalized();
    ++version_;
    ++writeCount_;
}
void Transform::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    ++version_;
    ++writeCount_;
}

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const Vec3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// World rotation is parent * local, so multiplying by the parent's inverse on the left solves for
// local. Swapping the factors would give another rotation.
void Transform::SetRotation(const Quat& q) { SetLocalRotation(parent_ ? Quat::Inverse(parent_->rotation()) * q : q); }

// Scales multiply per axis and rotations in between are ignored, so this is exact only while the
// axes of the chain line up. Parent (2,1,1) and child (3,1,1) give (6,1,1).
Vec3 Transform::lossyScale() const { return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_; }

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

// In Self space the step is turned by the world rotation but not scaled: (1,0,0) moves one world
// unit even under a parent of scale 2.
void Transform::Translate(const Vec3& v, Space space) {
    SetPosition(position() + (space == Space::Self ? rotation() * v : v));
}

void Transform::Rotate(const Vec3& euler, Space space) {
    const Quat r = Quat::Euler(euler);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the World branch puts r on
        // the left to turn about the world's.
        SetLocalRotation(localRotation_ * r);
    } else {
        SetRotation(r * rotation());
    }
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    const Vec3 dir = target - position();
    // Compares the squared length, so a target closer than about 1e-6 gives no usable direction
    // and the rotation stays as it was.
    if (dir.SqrLength() < 1e-12f) return;
    SetRotation(Quat::LookRotation(dir, up));
}

Mat4 Transform::localToWorldMatrix() const {
    const Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Mat4 Transform::worldToLocalMatrix() const { return Mat4::Inverse(localToWorldMatrix()); }

Vec3 Transform::TransformPoint(const Vec3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
Vec3 Transform::InverseTransformPoint(const Vec3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
Vec3 Transform::TransformDirection(const Vec3& d) const { return rotation() * d; }
Vec3 Transform::InverseTransformDirection(const Vec3& d) const { return Quat::Inverse(rotation()) * d; }
Vec3 Transform::TransformVector(const Vec3& v) const { return localToWorldMatrix().MultiplyVector(v); }
Vec3 Transform::InverseTransformVector(const Vec3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    // IsChildOf is true for the transform itself as well, so this also refuses making it its own
    // parent.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent would make \"" + name() + "\" its own ancestor; ignored", this);
        return;
    }
    GameObject* go = gameObject();
    // The world pose has to be read before the links change, since these getters go through
    // parent_.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    Scene* oldScene = go->scene_;

    if (parent_) {
        std::erase(parent_->children_, this);
    } else if (go->scene_) {
        std::erase(go->scene_->roots_, go);
    }
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(this);
    } else if (go->scene_) {
        go->scene_->roots_.push_back(go);
    }

    if (keepWorld) {
        localPosition_ = newParent ? newParent->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = newParent ? Quat::Inverse(newParent->rotation()) * worldRot : worldRot;
        if (newParent) {
            const Vec3 ps = newParent->lossyScale();
            // A world scale of 6 under a parent scale of 2 becomes a local 3. Under a parent scale
            // of 0 no local value could restore it, so the 6 is kept.
            auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
            localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        } else {
            localScale_ = worldScale;
        }
    }
    // The fields were written directly, not through the setters, so the counters are raised here;
    // with keepWorld off the world pose may have changed too.
    ++version_;
    ++writeCount_;
    World::OnParentChanged(go, oldScene);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("GetChild: index " + std::to_string(index) + " out of range", this);
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const GameObject* go = gameObject();
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    if (!go->scene_) return 0;
    auto& roots = go->scene_->roots_;
    return static_cast<int>(std::find(roots.begin(), roots.end(), go) - roots.begin());
}

template <class V, class T>
static void MoveTo(V& list, T item, int index) {
    // The item leaves the list first, so index counts the remaining ones: moving A to 2 in [A, B,
    // C] gives [B, C, A]. Out-of-range indices go to the nearest end, which SetAsLastSibling
    // relies on.
    std::erase(list, item);
    const auto i = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(list.size()));
    list.insert(list.begin() + i, item);
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    if (parent_) {
        MoveTo(parent_->children_, this, index);
    } else if (go->scene_) {
        MoveTo(go->scene_->roots_, go, index);
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Follows the first child with a matching name at each level and doesn't come back to try a later
// one of the same name. For "a/b" it takes "a", drops two characters and goes on with "b". An
// empty path finds nothing.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return t == this ? nullptr : const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

}  // namespace eng
