/*
 * Holds settings shared by linked client widgets: a colour set, blank rules per value type, and a
 * list of client pointers it notifies. Clients join with AddClient and leave with RemoveClient.
 * Each broadcast walks a copy of the list, so a client may unlink itself or others during the
 * call. On destruction every client still listed is told through UICtrlDestroyed.
 */
#include "QAVUICtrl.h"

#include <algorithm>

TQAVUICtrl::TQAVUICtrl(QObject* parent) : QObject(parent) {}

TQAVUICtrl::~TQAVUICtrl() {
  // A client may unlink others while it lets go, so take the list first.
  const std::vector<TQAVUICtrlClient*> clients = std::move(FClients);
  // A moved-from vector is in an unspecified state; clearing makes it empty for any RemoveClient
  // during the loop.
  FClients.clear();
  for (TQAVUICtrlClient* client : clients)
    client->UICtrlDestroyed();
}

TQAVBlankRules TQAVUICtrl::BlankRules(TQAVBlankType type) const {
  // With types off, every type gets the plain rules.
  if (!FUseTypesInBlanks)
    return FPlain;
  switch (type) {
  case TQAVBlankType::btDate:
    return FDate;
  case TQAVBlankType::btCurrency:
    return FCurr;
  case TQAVBlankType::btAll:
    // btAll falls through to the plain rules.
    break;
  }
  return FPlain;
}

void TQAVUICtrl::SetColorSet(const TQAVCompleteColorSet& set) {
  // An equal set emits nothing and repaints no client.
  if (set == FColorSet)
    return;
  FColorSet = set;
  emit OnColorSetChange();
  const std::vector<TQAVUICtrlClient*> clients = FClients;
  for (TQAVUICtrlClient* client : clients)
    client->ApplyColors();
}

void TQAVUICtrl::AddClient(TQAVUICtrlClient* client) {
  // A client added twice stays listed once.
  if (std::find(FClients.begin(), FClients.end(), client) == FClients.end())
    FClients.push_back(client);
}

void TQAVUICtrl::RemoveClient(TQAVUICtrlClient* client) {
  FClients.erase(std::remove(FClients.begin(), FClients.end(), client), FClients.end());
}

void TQAVUICtrl::NotifySettingsChanged() {
  const std::vector<TQAVUICtrlClient*> clients = FClients;
  for (TQAVUICtrlClient* client : clients)
    client->UICtrlSettingsChanged();
}
