#pragma once
#include <cstdint>
#include <string>

// The account of one resource kind, and the (kind, amount) item of every cost, reward, consumption,
// production, carry and deposit list. Kind 14 (food) counts nothing of its own: it is the sum of
// the food kinds 0, 1, 3 and 6; kind 15 (mana) is held by the world.
class CResource {
public:
    explicit CResource(int32_t kind = 0, int32_t amount = 0) : Kind(kind), Stock(amount) {}
    virtual ~CResource() = default;

    // The file record: i8 kind, i16 stock, i16 reserved, i8 value, i8 sale price, i16 balance,
    // then the icon name and the name key. The icon and name text stay as they were.
    virtual void Read(int32_t handle);
    virtual void Write(int32_t handle);

    // The name text (section "ResourceName") and the icon from the scene; -1 without a name.
    void ResolveTexts();
    CResource* Clone() const;
    int32_t GetStock() const;
    int32_t GetShownStock() const;
    int32_t GetBalance() const;
    void ResetBalance() { Balance = 0; }
    // Adds to the per-cycle balance; food spreads the change unit by unit over its kinds.
    int32_t AddBalance(int32_t n);
    // Stock - reserved, not below 0; food sums its kinds, mana is the world's. The operations
    // below return it afterwards; food goes through the world's food account, mana through its
    // mana.
    int32_t GetFree() const;
    int32_t Reserve(int32_t n);
    int32_t Unreserve(int32_t n);
    void ClearReserved();
    int32_t Remove(int32_t n);
    int32_t AddAmount(int32_t n);
    // Binds the kind to its resource-bar slot the first time it is shown; the flag follows shown.
    void ShowOnHud(int32_t shown, int32_t fireworks);

    int32_t Balance = 0;    // gained or lost per production cycle
    int32_t Kind = 0;       // index of the kind in the world's resource list
    int32_t Stock = 0;      // amount held; the amount of a list item
    int32_t Reserved = 0;   // set aside, between 0 and the stock
    int32_t Value = 1;      // worth of one unit gathered by hand
    int32_t SalePrice = 1;  // gold per unit sold
    std::string IconName;
    int32_t IconId = -1;
    std::string NameKey;
    int32_t NameTextId = -1;
    int32_t ShownOnHud = 0;  // the kind has appeared on the resource bar
    float ShownStock = 0.0f;

private:
    // The record's fields in file order, for Read and Write.
    template <typename Self, typename Io>
    static void VisitFields(Self& r, Io& io);
};

// Kinds with a rule of their own.
inline constexpr int32_t kResourceFood = 14;
inline constexpr int32_t kResourceMana = 15;
inline constexpr int32_t kResourceGold = 13;
inline constexpr int32_t kResourceWood = 9;
inline constexpr int32_t kResourceScience = 16;
// The food kinds, in the order the food account walks them.
inline constexpr int32_t kFoodKinds[4] = {0, 1, 3, 6};

// The resource-bar slot of a kind in the world's first HUD control list, -1 for none.
int32_t ResourceHudSlot(int32_t kind);
