// The index page's script: the service worker that keeps the site for use
// without a network, registered from the first page a visitor opens. A file
// of its own, as the pages' policy runs no script written into a page.
import { registerServiceWorker } from './offline.mjs';

registerServiceWorker();
