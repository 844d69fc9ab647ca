#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Async.h"
#include "engine/core/Template.h"

namespace Engine {

template <class T>
class AssetLoad : public AsyncOperation {
 public:
  std::shared_ptr<T> asset;  // set once it has succeeded
};

namespace Internal {

using AssetFactory = std::function<std::shared_ptr<void>()>;
using AssetSource = std::function<std::shared_ptr<void>(const std::string& address)>;

void RegisterAsset(std::type_index type, std::string address, AssetFactory make);
void AddAssetSource(std::type_index type, AssetSource source);
std::shared_ptr<void> FindAsset(std::type_index type, const std::string& address);
std::shared_ptr<void> LoadAsset(std::type_index type, const std::string& address);
std::vector<std::string> AssetAddresses(std::type_index type, std::string_view folder);
void ReleaseSourcedAssets();

}  // namespace Internal

// What content provides under an address ("Data/Config/AppConfig"); a folder is an address up to one of its "/".
// An asset is made when it is first asked for, and kept. It is found only as the type it was registered as.
// Each Load tells the journal of an address that does not exist; each Find is the same without that. Main thread only.
//
//   Assets::Register<PlaypackCatalogue>("PlaypackCatalogue", MakeCatalogue);
//   auto catalogue = Assets::Load<PlaypackCatalogue>("PlaypackCatalogue");
namespace Assets {

// Registering an address again replaces it.
template <class T>
void Register(std::string address, std::function<std::shared_ptr<T>()> make) {
  Internal::RegisterAsset(typeid(T), std::move(address), std::move(make));
}
// Asked for the addresses that nobody registered, as a module that reads files would be. It answers null for unknown.
template <class T>
void AddSource(std::function<std::shared_ptr<T>(const std::string& address)> source) {
  Internal::AddAssetSource(typeid(T), std::move(source));
}

template <class T>
std::shared_ptr<T> Find(const std::string& address) {
  return std::static_pointer_cast<T>(Internal::FindAsset(typeid(T), address));
}
template <class T>
std::shared_ptr<T> Load(const std::string& address) {
  return std::static_pointer_cast<T>(Internal::LoadAsset(typeid(T), address));
}
// Done at the start of the next step.
template <class T>
std::shared_ptr<AssetLoad<T>> LoadLater(std::string address) {
  auto load = std::make_shared<AssetLoad<T>>();
  const auto finish = [load, address] {
    Guarded([&] { load->asset = Load<T>(address); });
    load->asset ? load->Succeed() : load->Fail("No asset has the address " + address);
  };
  Background::Finish(Background::Begin({Unowned, finish}));
  return load;
}
// The registered addresses in a folder and below it, sorted; all of them for "".
template <class T>
std::vector<std::string> Addresses(std::string_view folder = {}) {
  return Internal::AssetAddresses(typeid(T), folder);
}
template <class T>
std::vector<std::shared_ptr<T>> LoadFolder(std::string_view folder) {
  std::vector<std::shared_ptr<T>> assets;
  for (const std::string& address : Addresses<T>(folder)) {
    if (auto asset = Load<T>(address)) assets.push_back(std::move(asset));
  }
  return assets;
}
// Lets go of what was made for the address; the next load makes it anew.
void Release(const std::string& address);
// The same for all that came from a source and that nobody else holds.
void ReleaseUnused();

// Templates are assets of type Template<Node>, whatever their root holds. A missing one is empty.
void RegisterTemplate(std::string address, Template<Node> template_);
template <class T = Node>
Template<T> LoadTemplate(const std::string& address) {
  const auto found = Load<Template<Node>>(address);
  return found ? found->template As<T>() : nullptr;
}

// A registered text, or else the file data/ADDRESS, whose extension the address may leave out.
void RegisterText(std::string address, std::function<std::string()> make);
std::optional<std::string> FindText(const std::string& address);
std::optional<std::string> LoadText(const std::string& address);

// The baked files: "assets" beside the program, with sounds/, pictures/ and data/ in it.
std::filesystem::path Folder();
void SetFolder(std::filesystem::path folder);
// By a path such as "pictures/ui/home.png": in the installed content packs, then among the baked files.
std::optional<std::filesystem::path> FindFile(std::string_view path);
std::optional<std::string> LoadFile(std::string_view path);
// Such paths, of every file in a folder and below it, sorted.
std::vector<std::string> ListFiles(std::string_view folder);

}  // namespace Assets
}  // namespace Engine
