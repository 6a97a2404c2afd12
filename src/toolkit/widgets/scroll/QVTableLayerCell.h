#pragma once

#include "engine/Engine.h"

namespace quorvanti {

/// One row of a `QVTableLayer`, which places and sizes it.
class QVTableLayerCell : public Node {
public:
    /// Cells of one identifier can stand in for each other.
    static QVTableLayerCell* create(const std::string& identifier = {}) { return make<QVTableLayerCell>(identifier); }
    bool init(const std::string& identifier);

    const std::string& getReuseIdentifier() const { return reuseIdentifier_; }

    bool getIsSelected() const { return selected_; }
    virtual void setSelected(bool selected, bool animated = false);
    /// What shows behind the cell while it is selected. It takes the cell's size whenever that is set.
    Node* getSelectedBGNode() const { return selectedBGNode_; }
    void setSelectedBGNode(Node* node);

    void setContentSize(Size size) override;

private:
    std::string reuseIdentifier_;
    RefPtr<Node> selectedBGNode_;
    bool selected_ = false;
};

}  // namespace quorvanti

using quorvanti::QVTableLayerCell;
