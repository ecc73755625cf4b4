#include "Tovra2027/Views/Painting/PictureItem.h"

#include <QHash>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>

#include <latch>

/// The items of one window whose pictures its next frame needs. Just before the frame, it paints them all at once.
class PictureBatch : public QObject {
public:
    explicit PictureBatch(QQuickWindow* window) : QObject(window), m_window(window) {
        connect(window, &QQuickWindow::beforeSynchronizing, this, &PictureBatch::paint, Qt::DirectConnection);
    }

    ~PictureBatch() override { batches().remove(m_window); }

    static PictureBatch& of(QQuickWindow* window) {
        PictureBatch*& batch = batches()[window];
        if (!batch)
            batch = new PictureBatch(window);
        return *batch;
    }

    void add(PictureItem* item) { m_items.append(item); }

private:
    struct Job {
        PictureItem* item;
        PictureItem::Painting painting;
        QImage picture;
    };

    struct Shared {
        explicit Shared(std::vector<Job> jobs) : jobs(std::move(jobs)), count(this->jobs.size()), done(count) {}

        void work() {
            for (size_t index; (index = next++) < count;) {
                jobs[index].picture = jobs[index].painting();
                done.count_down();
            }
        }

        std::vector<Job> jobs;
        const size_t count;
        std::atomic<size_t> next = 0;
        std::latch done;
    };

    static QThreadPool& painters() {
        static QThreadPool* pool = [] {
            auto* pool = new QThreadPool;
            // A frame has a few dozen small pictures. Two threads beside this one paint them as fast as six did,
            // and each more keeps a heap of its own.
            pool->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 2));
            return pool;
        }();
        return *pool;
    }

    void paint() {
        std::vector<Job> jobs;
        for (const QPointer<PictureItem>& item : std::exchange(m_items, {})) {
            if (item && item->m_stale && item->window() == m_window && !item->m_painted) {
                if (PictureItem::Painting painting = item->painting())
                    jobs.push_back({item, std::move(painting), {}});
            }
        }
        // A lone picture is painted when its node is made, as it would be without this.
        if (jobs.size() < 2)
            return;

        // The helpers share the jobs with this thread, which takes all that no helper has begun: a helper may start
        // late, or never where the pool cannot start a thread, so the frame waits only for jobs already begun.
        const auto shared = std::make_shared<Shared>(std::move(jobs));
        const int helpers = std::min<int>(int(shared->jobs.size()) - 1, painters().maxThreadCount());
        for (int helper = 0; helper < helpers; ++helper)
            painters().start([shared] { shared->work(); });
        shared->work();
        shared->done.wait();
        // Helpers still waiting in the queue have nothing left to do.
        painters().clear();
        for (Job& job : shared->jobs)
            job.item->m_painted = std::move(job.picture);
    }

    /// Main thread only.
    static QHash<const QQuickWindow*, PictureBatch*>& batches() {
        static QHash<const QQuickWindow*, PictureBatch*> all;
        return all;
    }

    const QQuickWindow* m_window;
    QList<QPointer<PictureItem>> m_items;
};

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void PictureItem::repaint() {
    m_painted.reset();
    if (!m_stale) {
        m_stale = true;
        enlist(window());
    }
    update();
}

void PictureItem::enlist(QQuickWindow* window) {
    if (window)
        PictureBatch::of(window).add(this);
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    delete old;
    m_stale = false;
    std::optional<QImage> painted = std::exchange(m_painted, std::nullopt);
    if (!painted) {
        const Painting painting = this->painting();
        if (!painting)
            return nullptr;
        painted = painting();
    }
    return node(*painted);
}

QSGImageNode* PictureItem::createNode(QSGTexture* texture) const {
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(texture);
    // At scale 1.5 an item may begin in the middle of a pixel. The software renderer then moves the picture
    // to the next whole one, while a GPU left to pick the nearest pixel frays its edges.
    const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    node->setFiltering(software ? QSGTexture::Nearest : QSGTexture::Linear);
    return node;
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        repaint();
}

void PictureItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && m_stale)
        enlist(data.window);
    if (change == ItemDevicePixelRatioHasChanged || change == ItemVisibleHasChanged)
        repaint();
}
