/*
 * Holds a campaign as the screens receive it: the products to show, with their icons and
 * addresses, and an optional shorter list. Both are shared through pointers to const, so several
 * screens can hold one campaign and none can change it. The accessors return references into the
 * product, so a caller keeps its pointer for as long as it uses them.
 */
#pragma once

#include "services/remote/IconDownloadService.h"

namespace Wenmoor::Crosspromo {

using namespace RemoteServicesToolkit;

// One of the maker's other apps.
class IProduct : public IRemoteIconSet {
 public:
  virtual const std::string& Name() const = 0;
  virtual const std::string& BundleId() const = 0;
  virtual bool InPreorder() const = 0;
  virtual bool HasPromotionalOffer() const = 0;
  // Both come from a server, unchecked.
  virtual const std::string& Url() const = 0;
  virtual const std::string& PromotionalUrl() const = 0;
};

using ProductPtr = std::shared_ptr<const IProduct>;
using IconServicePtr = std::shared_ptr<IIconTextureDownloadService<IProduct>>;

class Product : public IProduct {
 public:
  // ToProduct fills this with designated initializers, which C++ requires in declaration order, so
  // moving a field here means moving it there too.
  struct Details {
    std::string name, bundleId, url, promotionalUrl;
    RemoteIcon icon, smallIcon;
    bool inPreorder = false, hasPromotionalOffer = false;
    // Not part of IProduct: the order is already settled when a campaign is built, so holders of a
    // ProductPtr have no need of it.
    int priority = -1;
  };

  explicit Product(Details details) : details(std::move(details)) {}

  const std::string& Name() const override { return details.name; }
  const std::string& BundleId() const override { return details.bundleId; }
  const RemoteIcon& Icon() const override { return details.icon; }
  const RemoteIcon& SmallIcon() const override { return details.smallIcon; }
  bool InPreorder() const override { return details.inPreorder; }
  bool HasPromotionalOffer() const override { return details.hasPromotionalOffer; }
  int Priority() const { return details.priority; }
  const std::string& Url() const override { return details.url; }
  const std::string& PromotionalUrl() const override { return details.promotionalUrl; }

 private:
  Details details;
};

// ToCampaign creates this from bare values in member order (id, products, shorter list), so
// reordering the fields breaks those calls.
struct Campaign {
  static constexpr int NoId = -1;

  int Id = NoId;
  std::vector<ProductPtr> Products;             // in the order they are shown
  std::shared_ptr<const Campaign> CtaCampaign;  // the strip's shorter list; it has none of its own
};

using CampaignPtr = std::shared_ptr<const Campaign>;

}  // namespace Wenmoor::Crosspromo
