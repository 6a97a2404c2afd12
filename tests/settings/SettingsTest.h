#pragma once

#include "profile/DataSource.h"
#include "settings/cloud/CloudSaveFlow.h"
#include "settings/options/SettingLayer.h"
#include "support/GameTest.h"

/// A screen that opens the settings as home and the table do.
class SettingsOpener : public Layer, public QVAlertLayerDelegate {
public:
    void showSettings()
    {
        SettingLayer* settings = SettingLayer::create();
        settings->setDelegate(this);
        settings->showInNode(this);
    }

    void onEnter() override
    {
        setBackKeyHandler([this] {
            if (auto* dialog = getChildByTag<QVAlertLayer>(QVAlertLayer::kDefaultTag))
                dialog->onBackKey();
        });
    }

    void alertLayerDelegateDidPressMenuItem(QVAlertLayer* dialog, int code, float) override
    {
        cloudSave_.handleMenuItem(dialog, code);
    }

private:
    CloudSaveFlow cloudSave_{this, this};
};

class SettingsTest : public GameTest {
protected:
    void openSettings()
    {
        opener_ = showStage()->addChild(make<SettingsOpener>());
        opener_->showSettings();
        wait(0.6f);
    }

    /// Presses a button and lets whatever follows come to rest.
    bool choose(std::string_view word)
    {
        const bool pressed = press(word);
        wait(2.5f);
        return pressed;
    }

    /// The same for a row of the list, which is dragged up until the row shows.
    bool chooseRow(std::string_view word)
    {
        for (int drags = 0; drags < 6; ++drags) {
            if (choose(word))
                return true;
            drag({40, 200}, {40, 500});
            wait(3);
        }
        return false;
    }

    void goBack()
    {
        back();
        wait(1);
    }

    /// Counts the posts of a notification from now on.
    const int& countPosts(const char* name)
    {
        int& count = posts_[name];
        opener_->observe(name, [&count] { ++count; });
        return count;
    }

    bool showsDialog() const { return find<QVAlertLayer>(); }

    SettingsOpener* opener_ = nullptr;

private:
    std::map<std::string, int> posts_;
};
