#pragma once
// Reading a component field of a template from its JSON value. Each supported field type
// has a FieldCodec; a type without one does not compile when it is bound. References to
// objects and components of the same template are paths from the template's root.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine::templates {

// Ordered, so that fields are applied in the order the file gives them.
using Json = nlohmann::ordered_json;

// Finds objects and components of the template being read. While a template loads it
// only checks that the path exists (the out pointers stay null); while it is built it
// gives the real objects.
class Resolver {
 public:
  virtual ~Resolver() = default;
  // "" is the root; "a/b" a descendant.
  virtual bool Object(std::string_view path, GameObject** out, std::string& err) = 0;
  // The first component at path that isType accepts; wanted names the type in errors.
  virtual bool ComponentAt(std::string_view path, const std::function<bool(const Component*)>& isType,
                           std::string_view wanted, Component** out, std::string& err) = 0;
};

// Names for enumeration values in templates; without a specialisation an enum is read
// from its integer value only.
template <class E>
struct EnumNames {
  static constexpr bool kHasNames = false;
};

std::string DescribeJson(const Json& v);            // "a number", "text", ... for error messages
std::string TypeLabel(const std::type_info& type);  // the registered name, else the C++ name

template <class V, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static bool Read(const Json& v, bool& out, Resolver&, std::string& err) {
    if (!v.is_boolean()) return (err = "expected true or false, got " + DescribeJson(v)), false;
    out = v.get<bool>();
    return true;
  }
};

template <class I>
struct FieldCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
  static bool Read(const Json& v, I& out, Resolver&, std::string& err) {
    if (v.is_number_unsigned()) {
      const uint64_t u = v.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) return (err = "number out of range"), false;
      out = static_cast<I>(u);
      return true;
    }
    if (v.is_number_integer()) {
      const int64_t s = v.get<int64_t>();
      if constexpr (std::is_unsigned_v<I>) {
        if (s < 0) return (err = "number out of range"), false;
        if (static_cast<uint64_t>(s) > static_cast<uint64_t>(std::numeric_limits<I>::max()))
          return (err = "number out of range"), false;
      } else {
        if (s < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
            s > static_cast<int64_t>(std::numeric_limits<I>::max()))
          return (err = "number out of range"), false;
      }
      out = static_cast<I>(s);
      return true;
    }
    err = "expected a whole number, got " + DescribeJson(v);
    return false;
  }
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
  static bool Read(const Json& v, F& out, Resolver&, std::string& err) {
    if (!v.is_number()) return (err = "expected a number, got " + DescribeJson(v)), false;
    out = v.get<F>();
    return true;
  }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const Json& v, std::string& out, Resolver&, std::string& err) {
    if (!v.is_string()) return (err = "expected text, got " + DescribeJson(v)), false;
    out = v.get<std::string>();
    return true;
  }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool Read(const Json& v, E& out, Resolver& r, std::string& err) {
    if constexpr (EnumNames<E>::kHasNames) {
      if (v.is_string()) {
        const std::string s = v.get<std::string>();
        for (const auto& [name, value] : EnumNames<E>::Table())
          if (s == name) {
            out = value;
            return true;
          }
        std::string names;
        for (const auto& [name, value] : EnumNames<E>::Table())
          names += (names.empty() ? "" : ", ") + std::string(name);
        err = "unknown value '" + s + "' (one of " + names + ")";
        return false;
      }
    }
    std::underlying_type_t<E> raw{};
    if (!FieldCodec<std::underlying_type_t<E>>::Read(v, raw, r, err)) return false;
    out = static_cast<E>(raw);
    return true;
  }
};

bool ReadFloats(const Json& v, float* out, size_t minCount, size_t maxCount, size_t* count, std::string& err);

template <>
struct FieldCodec<Vec2> {
  static bool Read(const Json& v, Vec2& out, Resolver&, std::string& err) {
    float f[2];
    if (!ReadFloats(v, f, 2, 2, nullptr, err)) return false;
    out = {f[0], f[1]};
    return true;
  }
};

template <>
struct FieldCodec<Vec3> {
  static bool Read(const Json& v, Vec3& out, Resolver&, std::string& err) {
    float f[3] = {0, 0, 0};
    if (!ReadFloats(v, f, 2, 3, nullptr, err)) return false;
    out = {f[0], f[1], f[2]};
    return true;
  }
};

// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1.
bool ReadColor(const Json& v, Color& out, std::string& err);

template <>
struct FieldCodec<Color> {
  static bool Read(const Json& v, Color& out, Resolver&, std::string& err) { return ReadColor(v, out, err); }
};

template <class E>
struct FieldCodec<std::vector<E>> {
  static bool Read(const Json& v, std::vector<E>& out, Resolver& r, std::string& err) {
    if (!v.is_array()) return (err = "expected a list, got " + DescribeJson(v)), false;
    std::vector<E> items(v.size());
    for (size_t i = 0; i < v.size(); ++i)
      if (!FieldCodec<E>::Read(v[i], items[i], r, err)) return (err = "[" + std::to_string(i) + "]: " + err), false;
    out = std::move(items);
    return true;
  }
};

// References: a path string, or null for none.
template <>
struct FieldCodec<GameObject*> {
  static bool Read(const Json& v, GameObject*& out, Resolver& r, std::string& err) {
    if (v.is_null()) return (out = nullptr), true;
    if (!v.is_string()) return (err = "expected an object path, got " + DescribeJson(v)), false;
    GameObject* g = nullptr;
    if (!r.Object(v.get<std::string>(), &g, err)) return false;
    out = g;
    return true;
  }
};

template <>
struct FieldCodec<Handle<GameObject>> {
  static bool Read(const Json& v, Handle<GameObject>& out, Resolver& r, std::string& err) {
    GameObject* g = nullptr;
    if (!FieldCodec<GameObject*>::Read(v, g, r, err)) return false;
    out = Handle<GameObject>(g);
    return true;
  }
};

template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static bool Read(const Json& v, T*& out, Resolver& r, std::string& err) {
    if (v.is_null()) return (out = nullptr), true;
    if (!v.is_string()) return (err = "expected an object path, got " + DescribeJson(v)), false;
    Component* c = nullptr;
    const auto isT = [](const Component* x) { return dynamic_cast<const T*>(x) != nullptr; };
    if (!r.ComponentAt(v.get<std::string>(), isT, TypeLabel(typeid(T)), &c, err)) return false;
    out = dynamic_cast<T*>(c);
    return true;
  }
};

template <class T>
struct FieldCodec<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static bool Read(const Json& v, Handle<T>& out, Resolver& r, std::string& err) {
    T* c = nullptr;
    if (!FieldCodec<T*>::Read(v, c, r, err)) return false;
    out = Handle<T>(c);
    return true;
  }
};

}  // namespace engine::templates
