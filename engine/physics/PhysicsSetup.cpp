/*
 * Registers the physics types for loading and adds the physics module to a world. Shape fields get
 * a wrapped reader through CheckField, which stores the value first and then runs the collider's
 * own problem check on it, so loading and shape building share one rule.
 */
#include "engine/physics/PhysicsSetup.h"

#include "engine/core/World.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsPointerRaycaster.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/Registry.h"

namespace engine {
namespace {

// Makes reading a field also check the value it read, so that a shape that
// cannot be built is a load error naming the file and the field's path.
template <class T, class V>
void CheckField(TypeInfo& type, const char* field, V T::*member, std::string (*problem)(const V&)) {
    // Fields are matched by name; a name that matches none leaves the type as it was, without an
    // error, so the strings below must follow the names given in Describe.
    for (FieldInfo& f : type.fields) {
        if (f.name != field) continue;
        // The old reader is copied out before `f.read` is replaced. The new reader owns that copy;
        // calling through `f.read` instead would make it call itself.
        auto read = f.read;
        f.read = [read, member, problem](void* self, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
            read(self, j, ctx, path);
            // `self` arrives untyped and must point to a T. By now the value is stored, so a
            // failed check reports the problem but does not undo the read.
            std::string why = problem(static_cast<T*>(self)->*member);
            if (!why.empty()) ctx.Fail(path, why);
        };
    }
}

// These wrappers give the checks the exact signature CheckField takes, by const reference;
// RadiusProblem, for one, takes its float by value and its address would not convert.
std::string BoxSize(const Vector2& v) { return BoxCollider::SizeProblem(v); }
std::string CapsuleSize(const Vector2& v) { return CapsuleCollider::SizeProblem(v); }
std::string Radius(const float& r) { return CircleCollider::RadiusProblem(r); }
std::string Points(const std::vector<Vector2>& p) { return PolygonCollider::PointsProblem(p); }

}  // namespace

void RegisterPhysicsTypes(Registry& r) {
    r.Enum<BodyConstraints>("BodyConstraints", {{"None", BodyConstraints::None},
                                                {"FreezePositionX", BodyConstraints::FreezePositionX},
                                                {"FreezePositionY", BodyConstraints::FreezePositionY},
                                                {"FreezePosition", BodyConstraints::FreezePosition},
                                                {"FreezeRotation", BodyConstraints::FreezeRotation},
                                                {"FreezePositionXAndRotation", BodyConstraints::FreezePositionXAndRotation},
                                                {"FreezePositionYAndRotation", BodyConstraints::FreezePositionYAndRotation},
                                                {"FreezeAll", BodyConstraints::FreezeAll}});
    r.Enum<CapsuleDirection>("CapsuleDirection",
                             {{"Vertical", CapsuleDirection::Vertical}, {"Horizontal", CapsuleDirection::Horizontal}});
    r.Add<Body2D>("Body2D");
    r.Add<Collider>("Collider");
    CheckField(r.Add<BoxCollider>("BoxCollider"), "size", &BoxCollider::size, &BoxSize);
    // This checks the radius as authored. The scaled radius is checked again in BuildPieces, since
    // a good radius under a zero scale still makes no circle.
    CheckField(r.Add<CircleCollider>("CircleCollider"), "radius", &CircleCollider::radius, &Radius);
    CheckField(r.Add<CapsuleCollider>("CapsuleCollider"), "size", &CapsuleCollider::size, &CapsuleSize);
    CheckField(r.Add<PolygonCollider>("PolygonCollider"), "points", &PolygonCollider::points, &Points);
    r.Add<PhysicsPointerRaycaster>("PhysicsPointerRaycaster");
}

void InstallPhysics(World& world) { world.AddModule<PhysicsWorld>(world); }

}  // namespace engine
