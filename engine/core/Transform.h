// Position, rotation and scale of a GameObject, and its place in the hierarchy. Every object has exactly
// one, created with it. World values are derived from the parent chain on request.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Mat4.h"
#include "engine/core/math/Quat.h"
#include "engine/core/math/Vector.h"

namespace eng {

enum class Space { Self, World };

class Transform final : public Component {
public:
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& p);
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s);
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vec3& e) { SetLocalRotation(Quat::Euler(e)); }

    Vec3 position() const;
    void SetPosition(const Vec3& p);
    Quat rotation() const;
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vec3& e) { SetRotation(Quat::Euler(e)); }
    Vec3 lossyScale() const;
    void SetPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    Vec3 forward() const { return rotation() * Vec3::forward(); }

    void Translate(const Vec3& v, Space space = Space::Self);
    void Rotate(const Vec3& euler, Space space = Space::Self);
    void LookAt(const Vec3& target, const Vec3& up = Vec3::up());

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const;
    Vec3 InverseTransformDirection(const Vec3& d) const;
    Vec3 TransformVector(const Vec3& v) const;
    Vec3 InverseTransformVector(const Vec3& v) const;

    Transform* parent() const { return parent_; }
    // keepWorld: keep the world pose (local values recomputed) or keep the local values. nullptr = root
    // of the object's scene.
    void SetParent(Transform* parent, bool keepWorld = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Direct child by exact name, or a path "a/b/c"; none when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too

    // Bumped on every write to this transform's local values; physics and navigation read it.
    std::uint32_t version() const { return version_; }
    // Bumped on every write to any transform, so physics can skip its sync when nothing moved at all.
    static std::uint64_t writeCount() { return writeCount_; }

private:
    friend class GameObject;
    friend class World;
    friend struct WorldAccess;

    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_ = Quat::identity();
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;       // the owning object's parent's transform
    std::vector<Transform*> children_;  // sibling order
    std::uint32_t version_ = 0;
    static inline std::uint64_t writeCount_ = 0;
};

}  // namespace eng
