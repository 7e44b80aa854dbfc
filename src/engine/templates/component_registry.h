#pragma once
// The component types that templates may name, with their fields and the methods that
// button bindings may call. Game code registers a type in its .cpp:
//
//   QB_REGISTER_COMPONENT(TextPopup) {
//     r.Inherit<PopupBase>();                       // the base's fields and methods too
//     r.Field("TextLabel", &TextPopup::TextLabel);   // value, list or reference fields
//     r.Setter("title", &TextPopup::SetTitle);       // or through a setter
//     r.Method("ClosePopup", &TextPopup::ClosePopup);
//   }
//
// The registering .cpp must be linked in (a static library drops object files that
// nothing refers to).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/templates/field_codec.h"

namespace engine::templates {

struct FieldBinding {
  // Reads the value into target; with a null target only checks it (template load).
  std::function<bool(Component* target, const Json& value, Resolver& r, std::string& err)> apply;
};

struct MethodBinding {
  std::function<void(Component&)> call;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::shared_ptr<Component>()> create;  // empty for abstract types
  std::vector<std::type_index> bases;
  std::map<std::string, FieldBinding, std::less<>> fields;
  std::map<std::string, MethodBinding, std::less<>> methods;
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

  template <class B>
  TypeBuilder& Inherit() {
    static_assert(std::is_base_of_v<B, T>);
    m_info.bases.emplace_back(typeid(B));
    return *this;
  }

  template <class C, class V>
  TypeBuilder& Field(std::string name, V C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    m_info.fields[std::move(name)].apply = [member](Component* target, const Json& v, Resolver& r, std::string& err) {
      if (!target) {
        V scratch{};
        return FieldCodec<V>::Read(v, scratch, r, err);
      }
      C* c = dynamic_cast<C*>(target);
      if (!c) return (err = "component of another type"), false;
      return FieldCodec<V>::Read(v, c->*member, r, err);
    };
    return *this;
  }

  template <class C, class A>
  TypeBuilder& Setter(std::string name, void (C::*setter)(A)) {
    static_assert(std::is_base_of_v<C, T>);
    using V = std::remove_cvref_t<A>;
    m_info.fields[std::move(name)].apply = [setter](Component* target, const Json& v, Resolver& r, std::string& err) {
      V value{};
      if (!FieldCodec<V>::Read(v, value, r, err)) return false;
      if (C* c = dynamic_cast<C*>(target)) (c->*setter)(std::move(value));
      return true;
    };
    return *this;
  }

  template <class C>
  TypeBuilder& Method(std::string name, void (C::*method)()) {
    static_assert(std::is_base_of_v<C, T>);
    m_info.methods[std::move(name)].call = [method](Component& target) {
      if (C* c = dynamic_cast<C*>(&target)) (c->*method)();
    };
    return *this;
  }

 private:
  TypeInfo& m_info;
};

class ComponentRegistry {
 public:
  // Registers T under a name (namespace qualifiers dropped). A second registration of the
  // same type is ignored; another type under a taken name is refused with a log line.
  template <class T>
  static bool Register(std::string_view name, void (*describe)(TypeBuilder<T>&) = nullptr) {
    static_assert(std::is_base_of_v<Component, T>);
    TypeInfo info;
    info.name = std::string(StripNamespace(name));
    info.type = typeid(T);
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
      info.create = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
    TypeBuilder<T> builder(info);
    if (describe) describe(builder);
    return Add(std::move(info));
  }

  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(std::type_index type);
  // Searches the type, then its registered bases.
  static const FieldBinding* FindField(const TypeInfo& type, std::string_view field);
  static const MethodBinding* FindMethod(const TypeInfo& type, std::string_view method);
  // Name for messages: the registered name, else the C++ name.
  static std::string NameOf(const std::type_info& type);
  // True when the component's class is the registered type or derives from it through
  // registered bases.
  static bool IsA(const Component& c, const TypeInfo& type);
  // A default-built instance, for type checks while a template loads (null for abstract types).
  static const Component* Prototype(const TypeInfo& type);

 private:
  static bool Add(TypeInfo info);
  static std::string_view StripNamespace(std::string_view name);
};

}  // namespace engine::templates

#define QB_TEMPLATE_CAT2(a, b) a##b
#define QB_TEMPLATE_CAT(a, b) QB_TEMPLATE_CAT2(a, b)

// Registers a component type for templates; the braces that follow describe it with r.
#define QB_REGISTER_COMPONENT(T)                                                                        \
  static void QB_TEMPLATE_CAT(qbDescribe_, __LINE__)(::engine::templates::TypeBuilder<T> & r);          \
  [[maybe_unused]] static const bool QB_TEMPLATE_CAT(qbRegistered_, __LINE__) =                         \
      ::engine::templates::ComponentRegistry::Register<T>(#T, &QB_TEMPLATE_CAT(qbDescribe_, __LINE__)); \
  static void QB_TEMPLATE_CAT(qbDescribe_, __LINE__)([[maybe_unused]] ::engine::templates::TypeBuilder<T> & r)
