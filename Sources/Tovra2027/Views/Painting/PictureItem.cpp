#include "Tovra2027/Views/Painting/PictureItem.h"

#include <QHash>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>

#include <atomic>
#include <memory>

/// The items of one window whose pictures its next frame needs. Just before the frame, it starts painting them all on
/// helper threads, and the frame takes each picture as it makes the item's node.
class PictureBatch : public QObject {
public:
    explicit PictureBatch(QQuickWindow* window) : QObject(window), m_window(window) {
        connect(window, &QQuickWindow::beforeSynchronizing, this, &PictureBatch::paint, Qt::DirectConnection);
        // Helpers still waiting in the queue then have nothing left to do.
        connect(
            window, &QQuickWindow::afterSynchronizing, this, [] { painters().clear(); }, Qt::DirectConnection);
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
        enum State { waiting, begun, done };

        PictureItem::Painting painting;
        QImage picture;
        std::atomic<int> state = waiting;
    };

    struct Shared {
        explicit Shared(std::vector<PictureItem::Painting> paintings)
            : count(paintings.size()), jobs(std::make_unique<Job[]>(count)) {
            for (size_t index = 0; index < count; ++index)
                jobs[index].painting = std::move(paintings[index]);
        }

        /// For a helper: the jobs that nobody has begun, from the first. The frame takes them from the last, since it
        /// makes the nodes of the items in the reverse of the order in which they asked to be drawn anew.
        void work() {
            for (size_t index; (index = next++) < count;)
                paintUnlessBegun(index);
        }

        /// The picture of the job at `index`: painted on this thread if no helper has begun it, else awaited.
        QImage take(size_t index) {
            Job& job = jobs[index];
            if (!paintUnlessBegun(index)) {
                for (int state; (state = job.state.load(std::memory_order_acquire)) != Job::done;)
                    job.state.wait(state, std::memory_order_acquire);
            }
            return std::move(job.picture);
        }

    private:
        bool paintUnlessBegun(size_t index) {
            Job& job = jobs[index];
            int expected = Job::waiting;
            if (!job.state.compare_exchange_strong(expected, Job::begun, std::memory_order_acq_rel))
                return false;
            job.picture = job.painting();
            job.state.store(Job::done, std::memory_order_release);
            job.state.notify_all();
            return true;
        }

        const size_t count;
        const std::unique_ptr<Job[]> jobs;
        std::atomic<size_t> next = 0;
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
        QList<PictureItem*> items;
        std::vector<PictureItem::Painting> paintings;
        for (const QPointer<PictureItem>& item : std::exchange(m_items, {})) {
            if (item && item->m_stale && item->window() == m_window && !item->m_painted) {
                if (PictureItem::Painting painting = item->painting()) {
                    items.append(item);
                    paintings.push_back(std::move(painting));
                }
            }
        }
        // A lone picture is painted when its node is made, as it would be without this.
        if (paintings.size() < 2)
            return;

        // Meanwhile this thread goes on making the frame's nodes, and paints any picture that it comes to before a
        // helper has begun it: a helper may start late, or never where the pool cannot start a thread, so the frame
        // waits only for pictures already begun.
        const auto shared = std::make_shared<Shared>(std::move(paintings));
        const int helpers = std::min<int>(int(items.size()) - 1, painters().maxThreadCount());
        for (int helper = 0; helper < helpers; ++helper)
            painters().start([shared] { shared->work(); });
        for (qsizetype index = 0; index < items.size(); ++index)
            items[index]->m_painted = [shared, index] { return shared->take(size_t(index)); };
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
    m_painted = {};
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
    const Painting painting = m_painted ? std::exchange(m_painted, {}) : this->painting();
    return painting ? node(painting()) : nullptr;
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
