/*
 * Turns a parsed glTF file into a Model, mirroring positions, rotations and matrices in x as they
 * are read. One Importer serves one import: it flattens the scene's nodes into joints, gathers the
 * geometry of their meshes into shared lists, then adds the picture and the clips. Joints must
 * come first, because skins, rigid meshes and animation channels all find theirs through the
 * node-to-joint table. Whatever is malformed ends the import through ModelFile's Fail.
 */
#include <fmt/core.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <set>

#include "engine/assets/model.h"
#include "engine/assets/model_file.h"
#include "engine/base/log.h"

namespace engine {
namespace {

constexpr Vec3 kMirror{-1, 1, 1};
constexpr int kNoJoint = -1;
constexpr int kNoImage = -1;
// Marks a part whose texture wants a UV set other than the first, as ReadVertices reads TEXCOORD_0
// alone.
constexpr int kOtherCoordinates = -2;

Vec3 MirroredPoint(const Vec4& point) { return Vec3(point) * kMirror; }
// A mirror in x keeps turns about x and reverses those about y and z: a quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
Quat MirroredRotation(const Vec4& q) { return Normalized(Quat{q.x, -q.y, -q.z, q.w}); }
Mat4 MirroredMatrix(const Mat4& matrix) {
  const Mat4 mirror = ComposeMatrix(Vec3(0), {}, kMirror);
  // The mirror is its own inverse, so this restates the matrix in mirrored axes: a translation of
  // 5 in x becomes -5, while a scale of 2 in x stays 2.
  return mirror * matrix * mirror;
}

// The model keeps colours linear, and they are drawn as they are shown: sRGB. Doubles bring back
// the very float that a colour of the display was before it was made linear.
float Shown(double linear) {
  // Up to the knee the curve is a straight line, which also keeps negative numbers away from pow.
  // Linear 0.001 gives about 0.013, and 0.5 gives about 0.735.
  constexpr double kKnee = 0.0031308, kSlope = 12.92, kScale = 1.055, kOffset = 0.055;
  constexpr double kExponent = 1 / 2.4;
  return static_cast<float>(linear <= kKnee ? linear * kSlope
                                            : kScale * std::pow(linear, kExponent) - kOffset);
}

Color Shown(const Vec4& linear) {
  return {Shown(linear.r), Shown(linear.g), Shown(linear.b), linear.a};
}

// Overwrites only the components that `numbers` has from `first` on, so an absent glTF property
// leaves the default whole, and a translation of three numbers keeps the default's w.
Vec4 VectorOr(const std::vector<double>& numbers, Vec4 vector, size_t first = 0) {
  for (size_t i = 0; i < 4 && first + i < numbers.size(); ++i) vector[i] = numbers[first + i];
  return vector;
}

JointPose RestPose(const tinygltf::Node& node) {
  if (node.matrix.empty()) {
    return {MirroredPoint(VectorOr(node.translation, Vec4(0))),
            MirroredRotation(VectorOr(node.rotation, {0, 0, 0, 1})), VectorOr(node.scale, Vec4(1))};
  }
  Mat4 m(1);
  // glTF stores a matrix column by column, so column 3, the translation, starts at number 12.
  for (int i = 0; i < 4; ++i) m[i] = VectorOr(node.matrix, m[i], i * 4);
  m = MirroredMatrix(m);
  // Column 3 is the position, columns 2 and 1 are the z and y axes that give the rotation, and the
  // length of each axis is its scale.
  return {
      m[3], LookRotation(m[2], m[1]), {glm::length(m[0]), glm::length(m[1]), glm::length(m[2])}};
}

// Every node becomes a joint; a mesh without a skin is bound rigidly to its own node.
class Importer {
 public:
  // `jointOfNode_` is sized from `file_`, so `file_` must stay declared before it.
  Importer(std::string_view bytes, const std::string& name, const ContentReader& readFile)
      : file_(bytes, name, readFile), jointOfNode_(file_->nodes.size(), kNoJoint) {}

  std::shared_ptr<Model> Import() {
    AddJoints();
    // A still model may have more nodes than the limit, since its joints serve only to place its
    // meshes and are dropped at the end.
    const bool isAnimated = !file_->skins.empty() || !file_->animations.empty();
    if (isAnimated && model_->joints.size() > Model::kMostJoints) {
      file_.Fail(fmt::format("has more than {} joints", Model::kMostJoints));
    }
    for (size_t joint = 0; joint < nodes_.size(); ++joint) AddMesh(*nodes_[joint], joint);
    if (triangles_.empty()) file_.Fail("has no triangles");
    model_->mesh->Set(vertices_, triangles_);
    AddPicture();
    for (const tinygltf::Animation& animation : file_->animations) AddClip(animation);
    // BindRigidly has already moved the vertices to their rest places, so a still model needs no
    // joints to be drawn right.
    if (!isAnimated) model_->joints.clear();
    return model_;
  }

 private:
  void AddJoints() {
    // The default scene is -1 when the file names none, and the first is taken then.
    for (int root : file_.At(file_->scenes, std::max(file_->defaultScene, 0), "scene").nodes) {
      AddJoint(root, kNoJoint);
    }
    // `nodes_` grows while this runs, so its size is read anew each time round. The walk goes
    // level by level: a root A with children B and C, and D below B, gives A, B, C, D. Each parent
    // thus precedes its children, as Joint::parent requires.
    for (size_t joint = 0; joint < nodes_.size(); ++joint) {
      for (int child : nodes_[joint]->children) AddJoint(child, static_cast<int>(joint));
    }
  }

  void AddJoint(int index, int parent) {
    const tinygltf::Node& node = file_.At(file_->nodes, index, "node");
    // This also ends the walk when nodes form a cycle, which would otherwise go on without end.
    if (jointOfNode_[index] != kNoJoint) file_.Fail(fmt::format("node {} is used twice", index));
    jointOfNode_[index] = static_cast<int>(nodes_.size());
    nodes_.push_back(&node);
    const JointPose rest = RestPose(node);
    // From the joint's space to the model's. The parent's matrix is there already, as parents are
    // added first.
    restMatrices_.push_back((parent == kNoJoint ? Mat4(1) : restMatrices_[parent]) * rest.Matrix());
    // By default the inverse of the rest matrix, which suits rigid meshes: their vertices are
    // stored in model space, and this takes them back to the node's. BindSkin overwrites it for
    // joints whose skin brings matrices.
    model_->joints.push_back({node.name, parent, rest, glm::inverse(restMatrices_.back())});
  }

  int JointOf(int node) const {
    // `jointOfNode_` has one entry for each node, so this lookup also refuses a node index that is
    // out of range, such as -1.
    const int joint = file_.At(jointOfNode_, node, "node");
    if (joint == kNoJoint) file_.Fail(fmt::format("node {} is not in the scene", node));
    return joint;
  }

  // Returns the model's joint for each place in the skin's own list, which is what the vertices'
  // joint numbers refer to.
  std::vector<int> BindSkin(const tinygltf::Skin& skin) {
    std::vector<int> joints;
    for (int node : skin.joints) joints.push_back(JointOf(node));
    if (skin.inverseBindMatrices < 0) return joints;
    const std::vector<Vec4> columns = file_.Read(skin.inverseBindMatrices, 16, 16);
    // Read gives each matrix as four columns, so three joints need twelve entries, and joint i
    // starts at i * 4.
    if (columns.size() < joints.size() * 4) file_.Fail("a skin has too few matrices");
    for (size_t i = 0; i < joints.size(); ++i) {
      const Vec4* m = &columns[i * 4];
      model_->joints[joints[i]].inverseBind = MirroredMatrix({m[0], m[1], m[2], m[3]});
    }
    return joints;
  }

  void AddMesh(const tinygltf::Node& node, size_t joint) {
    if (node.mesh < 0) return;
    for (const tinygltf::Primitive& part : file_.At(file_->meshes, node.mesh, "mesh").primitives) {
      NoteTexture(part);
      std::vector<MeshVertex> vertices = ReadVertices(part);
      // A skinned mesh is not moved by its own node's matrix, since in glTF its joints alone place
      // it.
      if (node.skin >= 0) {
        ReadWeights(part, BindSkin(file_.At(file_->skins, node.skin, "skin")), vertices);
      } else {
        BindRigidly(joint, vertices);
      }
      // Must come before the insert: the size of `vertices_` is still the offset of this part's
      // first vertex.
      AddTriangles(part, vertices.size());
      vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    }
  }

  // The part's base-colour image, or kNoImage.
  void NoteTexture(const tinygltf::Primitive& part) {
    int image = kNoImage;
    if (part.material >= 0) {
      const auto& texture = file_.At(file_->materials, part.material, "material")
                                .pbrMetallicRoughness.baseColorTexture;
      if (texture.index >= 0) image = file_.At(file_->textures, texture.index, "texture").source;
      // Overrides the image found above, so such a part can never pass for one that shares it.
      if (texture.texCoord != 0) image = kOtherCoordinates;
    }
    partImages_.insert(image);
  }

  // One picture is drawn over the whole mesh, so it can only be one that every part uses.
  void AddPicture() {
    if (partImages_ == std::set{kNoImage}) return;
    // The set is not empty here: Import has failed by now if there are no triangles, and each part
    // that gave some also noted an image.
    const int image = *partImages_.begin();
    // A part with no texture counts as well: {-1, 2} has two entries, so image 2 is not drawn.
    if (partImages_.size() > 1 || image == kOtherCoordinates) {
      LogWarning("{}: its textures are not drawn, as its parts do not all share one", file_.name());
      return;
    }
    // The bytes are copied, as ImageBytes returns a view into `file_`, which goes when the import
    // ends.
    model_->picture = std::make_shared<Picture>(std::string(file_.ImageBytes(image)),
                                                fmt::format("{}: image {}", file_.name(), image));
  }

  // Empty when the primitive does not have it.
  std::vector<Vec4> Attribute(const tinygltf::Primitive& part, const char* name, int fewest,
                              int most, std::optional<size_t> count = {}) const {
    const auto found = part.attributes.find(name);
    if (found == part.attributes.end()) return {};
    std::vector<Vec4> values = file_.Read(found->second, fewest, most);
    // With a count given, the list is either empty or as long as the positions, so loops over the
    // vertices can index it without a check.
    if (count && values.size() != count) file_.Fail(fmt::format("{} is of the wrong length", name));
    return values;
  }

  std::vector<MeshVertex> ReadVertices(const tinygltf::Primitive& part) const {
    const auto positions = Attribute(part, "POSITION", 3, 3);
    const auto normals = Attribute(part, "NORMAL", 3, 3, positions.size());
    const auto uvs = Attribute(part, "TEXCOORD_0", 2, 2, positions.size());
    const auto colors = Attribute(part, "COLOR_0", 3, 4, positions.size());
    Vec4 base(1);
    if (part.material >= 0) {
      const tinygltf::Material& material = file_.At(file_->materials, part.material, "material");
      base = VectorOr(material.pbrMetallicRoughness.baseColorFactor, base);
    }
    std::vector<MeshVertex> vertices(positions.size());
    // Vertex colour and material factor are multiplied while both are linear, and only the product
    // is converted. A colour of three numbers has an alpha of 1 from Read.
    for (size_t i = 0; i < vertices.size(); ++i) {
      vertices[i] = {MirroredPoint(positions[i]), normals.empty() ? kUp : MirroredPoint(normals[i]),
                     uvs.empty() ? Vec2(0) : Vec2(uvs[i]),
                     Shown(colors.empty() ? base : base * colors[i])};
    }
    return vertices;
  }

  void ReadWeights(const tinygltf::Primitive& part, const std::vector<int>& skin,
                   std::vector<MeshVertex>& vertices) const {
    const auto joints = Attribute(part, "JOINTS_0", 4, 4, vertices.size());
    const auto weights = Attribute(part, "WEIGHTS_0", 4, 4, vertices.size());
    if (joints.empty() || weights.empty()) file_.Fail("a skinned mesh has no joints or weights");
    for (size_t i = 0; i < vertices.size(); ++i) {
      vertices[i].weights = weights[i];
      // Translates a place in the skin into a joint of the model: with a skin of {5, 7, 9}, number
      // 2 becomes 9. The result fits a byte because Import holds a file with skins to kMostJoints.
      for (int n = 0; n < 4; ++n) vertices[i].joints[n] = skin[Index(joints[i][n], skin.size())];
    }
  }

  void BindRigidly(size_t joint, std::vector<MeshVertex>& vertices) const {
    const Mat4& matrix = restMatrices_[joint];
    // The inverse transpose keeps normals at right angles to their surface under uneven scale:
    // doubling x turns (1, 1, 0) into (0.5, 1, 0) before it is normalized. The w of 0 below leaves
    // out translation.
    const Mat4 normalMatrix = glm::transpose(glm::inverse(matrix));
    for (MeshVertex& vertex : vertices) {
      vertex.position = matrix * Vec4(vertex.position, 1);
      vertex.normal = Normalized(Vec3(normalMatrix * Vec4(vertex.normal, 0)));
      // MeshVertex's default weights give everything to the first joint, so the other three need
      // no setting.
      vertex.joints[0] = static_cast<uint8_t>(joint);
    }
  }

  uint32_t Index(float number, size_t count) const {
    // Checked before the cast, as converting a negative or too large float to an integer is
    // undefined.
    if (number < 0 || number >= count) file_.Fail(fmt::format("index {} is out of range", number));
    return static_cast<uint32_t>(number);
  }

  // Mirroring turns the triangles over, so their corners are taken in reverse.
  void AddTriangles(const tinygltf::Primitive& part, size_t vertexCount) {
    const auto indices = part.indices < 0 ? std::vector<Vec4>() : file_.Read(part.indices, 1, 1);
    // Without indices the vertices themselves are the corners, taken three by three.
    const size_t count = part.indices < 0 ? vertexCount : indices.size();
    if (part.mode != TINYGLTF_MODE_TRIANGLES || count % 3 != 0) {
      file_.Fail("a mesh is not a list of triangles");
    }
    for (size_t i = 0; i < count; ++i) {
      // Swaps the first and last corner of each triangle: i = 3, 4, 5 reads corners 5, 4, 3.
      const size_t corner = i - i % 3 + (2 - i % 3);
      triangles_.push_back(vertices_.size() +
                           (indices.empty() ? corner : Index(indices[corner].x, vertexCount)));
    }
  }

  template <class T, class Convert>
  float ReadKeys(const tinygltf::AnimationSampler& sampler, int width, Convert convert,
                 Keyframes<T>& keys) const {
    // A later channel for the same joint and property replaces the earlier keys instead of adding
    // to them.
    keys = {};
    for (const Vec4& time : file_.Read(sampler.input, 1, 1)) keys.times.push_back(time.x);
    for (const Vec4& v : file_.Read(sampler.output, width, width)) {
      keys.values.push_back(convert(v));
    }
    // This also refuses cubic spline samplers, which store three values for each time. ValueAt
    // relies on both conditions, as it searches the times and indexes the values by what it finds.
    if (keys.values.size() != keys.times.size() || !std::ranges::is_sorted(keys.times)) {
      file_.Fail("an animation needs one value for each of its rising times");
    }
    // There is a last time, because Read refuses an accessor with no elements.
    return keys.times.back();
  }

  void AddClip(const tinygltf::Animation& animation) {
    AnimationClip& clip = model_->clips.emplace_back();
    clip.name = animation.name;
    // Joints without a channel keep empty keyframes, for which Sample returns the rest pose.
    clip.joints.resize(model_->joints.size());
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      const auto& sampler = file_.At(animation.samplers, channel.sampler, "sampler");
      AnimationClip::JointMotion& motion = clip.joints[JointOf(channel.target_node)];
      float end = 0;
      if (channel.target_path == "translation") {
        end = ReadKeys(sampler, 3, MirroredPoint, motion.position);
      } else if (channel.target_path == "rotation") {
        end = ReadKeys(sampler, 4, MirroredRotation, motion.rotation);
      } else if (channel.target_path == "scale") {
        end = ReadKeys(
            sampler, 3, [](const Vec4& scale) { return Vec3(scale); }, motion.scale);
      }
      // The clip lasts until the latest key of its channels. A path other than the three above,
      // such as morph weights, adds no motion and leaves `end` at 0.
      clip.length = std::max(clip.length, end);
    }
  }

  ModelFile file_;
  std::shared_ptr<Model> model_ = std::make_shared<Model>();
  std::vector<int> jointOfNode_;
  // These two are indexed by joint.
  std::vector<const tinygltf::Node*> nodes_;
  std::vector<Mat4> restMatrices_;
  std::vector<MeshVertex> vertices_;
  std::vector<uint32_t> triangles_;
  std::set<int> partImages_;
};

}  // namespace

std::shared_ptr<Model> ImportModel(std::string_view bytes, const std::string& file,
                                   const ContentReader& readFile) {
  return Importer(bytes, file, readFile).Import();
}

}  // namespace engine
